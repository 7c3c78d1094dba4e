#include "windows/TocsinDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>

namespace langyu::tocsin {
namespace {

const QString kTitle = QStringLiteral("小闹铃");

void showBox(QWidget* owner, QMessageBox::Icon icon, const QString& text) {
  QMessageBox box(icon, kTitle, text, QMessageBox::Ok, owner);
  // Over the stay-on-top windows it belongs to.
  box.setWindowFlag(Qt::WindowStaysOnTopHint);
  box.exec();
}

}  // namespace

void QtTocsinDialogs::warn(QWidget* owner, const QString& text) {
  QApplication::beep();
  showBox(owner, QMessageBox::Warning, text);
}

void QtTocsinDialogs::inform(QWidget* owner, const QString& text) { showBox(owner, QMessageBox::Information, text); }

void QtTocsinDialogs::notice(QWidget* owner, const QString& text) {
  QApplication::beep();
  if (auto* open = qobject_cast<QMessageBox*>(noticeBox_.data())) {
    open->setText(open->text() + u'\n' + text);
    return;
  }
  // In the middle of the screen: over the desk icon it would hide the tip
  // strip below it, which may tell of a missed reminder at the same moment.
  auto* box = new QMessageBox(QMessageBox::Information, kTitle, text, QMessageBox::Ok, owner);
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setWindowModality(Qt::NonModal);
  box->setWindowFlag(Qt::WindowStaysOnTopHint);
  box->adjustSize();
  if (const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen()) {
    box->move(screen->geometry().center() - box->rect().center());
  }
  noticeBox_ = box;
  box->show();
}

std::optional<QString> QtTocsinDialogs::chooseFile(QWidget* owner, const QString& nameFilter, const QString& startPath) {
  const QString start = startPath.isEmpty() ? QString() : QFileInfo(startPath).absolutePath();
  QFileDialog dialog(owner, QStringLiteral("打开"), start, nameFilter);
  dialog.setFileMode(QFileDialog::ExistingFile);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setWindowFlag(Qt::WindowStaysOnTopHint);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front();
}

}  // namespace langyu::tocsin
