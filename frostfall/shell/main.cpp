// Frostfall.scr: the frost and snow screen saver.
//
//   Frostfall.scr /s            full screen (also -root)
//   Frostfall.scr /p <id>       inside window <id> (also -window-id <id>, $XSCREENSAVER_WINDOW with -root)
//   Frostfall.scr /c[:<id>]     the settings dialog; no argument: the same without a parent
//   Frostfall.scr /a            nothing to do here: ends with success
// Any other letter ends at once with exit code -1.

#include <QWindow>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/SuiteApplication.h"
#include "platform/Paths.h"
#include "shell/CConfigDialog.h"
#include "shell/CommandLine.h"
#include "shell/SaverRun.h"
#include "shell/CommandLineSettings.h"
#include "shell/SettingsStore.h"

namespace {

using namespace langyu::frostfall;

const QString kApplicationName = QStringLiteral("Frostfall");

int runDialog(int argc, char** argv, unsigned long parentWindow) {
  langyu::app::SuiteApplication app(argc, argv, kApplicationName);
  const SettingsStore store;
  const QString banner = QString::fromStdString(langyu::platform::programFolder() + "/frostfall/banner.bmp");
  CConfigDialog dialog(store, banner);
  if (parentWindow != 0) {
    dialog.winId();  // a native window, so that it can be made transient for the host
    if (QWindow* host = QWindow::fromWinId(static_cast<WId>(parentWindow))) {
      dialog.windowHandle()->setTransientParent(host);
    }
  }
  dialog.exec();
  return 0;
}

// The saver draws through X itself: no Qt windows, so the light start.
int runSaver(int argc, char** argv, const SaverCommand& command, const std::vector<std::string>& arguments) {
  langyu::app::SuiteCoreApplication app(argc, argv, kApplicationName);
  FrostSettings settings;
  SettingsStore().load(settings);
  applyCommandLineSettings(arguments, settings);
  SaverRun run(command, settings);
  switch (run.start()) {
    case SaverRun::Start::Running:
      return app.exec();
    case SaverRun::Start::AlreadyShown:
    case SaverRun::Start::HostGone:
      return 0;
    case SaverRun::Start::NoDisplay:
      std::fprintf(stderr, "Frostfall: no X display\n");
      return 1;
    case SaverRun::Start::NoHostWindow:
      std::fprintf(stderr, "Frostfall: the window to draw in does not exist\n");
      return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* xscreensaverWindow = std::getenv("XSCREENSAVER_WINDOW");
  const SaverCommand command =
      parseCommandLine(arguments, xscreensaverWindow ? std::optional<std::string>(xscreensaverWindow) : std::nullopt);
  switch (command.mode) {
    case SaverMode::Refused:
      return -1;
    case SaverMode::ChangePassword:
      return 0;
    case SaverMode::Configure:
      return runDialog(argc, argv, command.window);
    case SaverMode::FullScreen:
    case SaverMode::Preview:
    case SaverMode::IntoWindow:
      return runSaver(argc, argv, command, arguments);
  }
  return -1;
}
