/*
 * Shows messages in modeless boxes inside the process and leaves file and colour choices to the
 * helper program. Each choice runs the helper with a command word, a starting value and, if
 * possible, the owner window, then has the output parsed into an answer.
 */
#include "host/QtPanelDialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QWindow>

#include "host/DialogHelperProcess.h"
#include "host/MemoryRelease.h"
#include "host/PanelDialogAnswer.h"

namespace langyu::clock {

QtPanelDialogs::QtPanelDialogs(QString dialogHelper) : dialogHelper_(std::move(dialogHelper)) {}

// The boxes have no parent, so those still open are deleted here; entries of closed boxes are
// null, and deleting null does nothing.
QtPanelDialogs::~QtPanelDialogs() {
  for (const QPointer<QMessageBox>& box : std::as_const(openMessages_)) delete box.data();
}

void QtPanelDialogs::showMessage(const QString& text, const QString& title) {
  // Done before the reference below is taken, so that the pruning cannot remove the entry it
  // refers to.
  openMessages_.removeIf([](const auto& entry) { return entry.value().isNull(); });
  QPointer<QMessageBox>& open = openMessages_[title + u'\n' + text];
  // A closed box may still await its deletion, so a non-null pointer is not enough: it must also
  // be visible to be reused.
  if (open && open->isVisible()) {
    // A second click while the box is up brings it back to the front.
    open->raise();
    open->activateWindow();
    return;
  }
  auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  QObject::connect(box, &QObject::destroyed, qApp, [] { releaseFreedMemorySoon(qApp); });
  box->show();
  open = box;
}

QStringList QtPanelDialogs::ownerArguments() const {
  const QWidget* owner = QApplication::activeWindow();
  // With no active window the list is empty, and the helper is started without an owner.
  if (!owner || !owner->windowHandle()) return {};
  return {QStringLiteral("--transient-for"), QString::number(owner->winId())};
}

PanelDialogs::FileAnswer QtPanelDialogs::chooseSoundFile(const QString& folder) {
  const std::optional<QByteArray> output =
      runDialogHelper(dialogHelper_, QStringList{QStringLiteral("sound-file"), folder} + ownerArguments());
  return fileAnswerFrom(output);
}

std::optional<QColor> QtPanelDialogs::chooseColour(const QColor& initial) {
  const std::optional<QByteArray> output = runDialogHelper(
      dialogHelper_, QStringList{QStringLiteral("colour"), initial.name(QColor::HexRgb)} + ownerArguments());
  return colourAnswerFrom(output);
}

}  // namespace langyu::clock
