/*
 * Runs the settings windows in an event loop of its own and returns when the main one closes.
 */
#include "config/SettingsMode.h"

#include <QApplication>
#include <QEventLoop>

#include "config/SettingsWindows.h"

namespace langyu::lumora {

int runSettingsMode(const QString& programFolder, std::function<void(QWidget* owner)> showPreview) {
  // The companions hide when closed; only Form2's closing ends the mode.
  const bool quitWhenClosed = QApplication::quitOnLastWindowClosed();
  // Otherwise closing the last visible window could quit the whole application; the earlier
  // setting is put back after the loop.
  QApplication::setQuitOnLastWindowClosed(false);
  SettingsWindows windows(programFolder, defaultSettingsServices(std::move(showPreview)));
  QEventLoop loop;
  QObject::connect(&windows.form2(), &TForm2::closed, &loop, &QEventLoop::quit);
  windows.form2().show();
  loop.exec();
  QApplication::setQuitOnLastWindowClosed(quitWhenClosed);
  return 0;
}

}  // namespace langyu::lumora
