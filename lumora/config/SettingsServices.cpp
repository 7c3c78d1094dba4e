/*
 * Supplies the settings windows with desktop functions and reports refused writes through them.
 * Each entry is a function object called only when needed, so no dialog or player is made while
 * the structure is being filled.
 */
#include "config/SettingsServices.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

#include <cstdio>

#include "IniSettings.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "switches/TestSwitches.h"

namespace langyu::lumora {

SettingsServices defaultSettingsServices(std::function<void(QWidget* owner)> showPreview) {
  SettingsServices services;
  services.beep = [] { QApplication::beep(); };
  services.showMessage = [](QWidget* owner, const QString& text) {
    QMessageBox box(QMessageBox::Warning, QApplication::applicationName(), text, QMessageBox::Ok, owner);
    box.exec();
  };
  services.chooseMusicFile = [](QWidget* owner) -> std::optional<QString> {
    QFileDialog dialog(owner, QStringLiteral("打开"), QString(),
                       QStringLiteral("Music files(*.mid *.wav *.mp3);;All files(*.*)"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // Cancelling and accepting without a file give the same empty result, so front() is never
    // called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front();
  };
  // The environment switches are read anew for each player made.
  services.makePlayer = [] { return platform::makeAudioPlayer(TestSwitches::fromEnvironment()); };
  services.showPreview = std::move(showPreview);
  return services;
}

void reportRefusedWrite(const SettingsServices& services, QWidget* owner, const IniWriteError& error) {
  std::fprintf(stderr, "Lumora: %s: %s\n", error.what(), error.reason().c_str());
  // The reason has already gone to standard error, so a missing showMessage loses only the box.
  if (services.showMessage) services.showMessage(owner, QString::fromStdString(error.what()));
}

}  // namespace langyu::lumora
