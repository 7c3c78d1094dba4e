/*
 * Maps an entry of the action list to the controls the editor shows for it, and rewrites browse
 * filters for Qt's file dialog.
 */
#include "core/ActionLayout.h"

#include <QStringList>

#include "core/AlarmModel.h"

namespace langyu::tocsin {

std::optional<ActionLayout> actionLayout(int actionIndex) {
  const auto action = actionFromCode(actionIndex);
  if (!action) return std::nullopt;
  switch (*action) {
    case AlarmAction::Remind:
      return ActionLayout{true, true, kMusicCaption, BrowseFilter::Sound};
    case AlarmAction::RunProgram:
      return ActionLayout{false, true, kProgramCaption, BrowseFilter::AllFiles};
    case AlarmAction::ShutDown:
    case AlarmAction::LogOff:
    case AlarmAction::Restart:
    case AlarmAction::RunScreenSaver:
      return ActionLayout{false, false, nullptr, BrowseFilter::Unchanged};
  }
  return std::nullopt;
}

// "All Files(*.*)|*.*" becomes "All Files(*.*) (*)". Only the first bar separates description from
// patterns, empty patterns are dropped, and a text without a bar comes back as it is.
QString qtNameFilter(const char* filter) {
  const QString text = QString::fromUtf8(filter);
  const qsizetype bar = text.indexOf(u'|');
  if (bar < 0) return text;
  QStringList patterns = text.mid(bar + 1).split(u';', Qt::SkipEmptyParts);
  for (QString& pattern : patterns) {
    if (pattern == QLatin1String("*.*")) pattern = QStringLiteral("*");
  }
  return text.left(bar) + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

}  // namespace langyu::tocsin
