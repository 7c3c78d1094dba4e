#include "QtPanelDialogs.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QMessageBox>

namespace langyu::clock {

QtPanelDialogs::~QtPanelDialogs() {
  for (const QPointer<QMessageBox>& box : std::as_const(openMessages_)) delete box.data();
}

void QtPanelDialogs::showMessage(const QString& text, const QString& title) {
  openMessages_.removeIf([](const auto& entry) { return entry.value().isNull(); });
  QPointer<QMessageBox>& open = openMessages_[title + u'\n' + text];
  if (open && open->isVisible()) {
    // A second click while the box is up brings it back to the front.
    open->raise();
    open->activateWindow();
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  box->show();
  open = box;
}

PanelDialogs::FileAnswer QtPanelDialogs::chooseSoundFile(const QString& folder) {
  const QString path =
      QFileDialog::getOpenFileName(nullptr, QStringLiteral("打开"), folder, QStringLiteral("音乐文件 (*)"));
  if (path.isEmpty()) return {FileChoice::Cancelled, {}};
  return {FileChoice::Chosen, path};
}

std::optional<QColor> QtPanelDialogs::chooseColour(const QColor& initial) {
  const QColor colour = QColorDialog::getColor(initial, nullptr, QStringLiteral("颜色"));
  if (!colour.isValid()) return std::nullopt;
  return colour;
}

}  // namespace langyu::clock
