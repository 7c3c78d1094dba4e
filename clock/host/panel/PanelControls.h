#pragma once
// Small helpers for building the panel's pages: controls carry their form
// names as object names ("Check4(2)", "HScroll2"), which is how tests find them.

#include <QCheckBox>
#include <QLatin1String>
#include <QString>

#include <optional>

namespace langyu::clock {

template <typename W>
W* named(W* widget, const QString& name) {
  widget->setObjectName(name);
  return widget;
}

// The name of a control array's element: "File1(4)".
inline QString indexedName(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A check box takes a stored state as a user would set it; without one it
// keeps its present state.
inline void applyCheckState(QCheckBox* box, std::optional<Qt::CheckState> state) {
  if (state) box->setCheckState(*state);
}

}  // namespace langyu::clock
