// Lumora.scr: the picture slide-show screen saver.
//
//   Lumora.scr /s                 the show, full screen (also -root)
//   Lumora.scr /c[:<id>], none    the settings
//   Lumora.scr -window-id <id>    the show inside window <id> (also -root with $XSCREENSAVER_WINDOW)
// The show also takes show options for the run (-interval 20, -dir ~/Pictures
// …, see settings/CommandLineSettings.h), as the screen-saver daemon passes them.
// Any other first argument (the small preview /p <id> among them) opens
// nothing. While one Lumora runs, in either mode, every further start ends at
// once; the kernel releases the guard when the process ends, however it ends.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "CommandLineSettings.h"
#include "app/CommandLine.h"
#include "app/SettingsProgram.h"
#include "app/SuiteApplication.h"
#include "app/TForm1.h"
#include "files/UserFolders.h"
#include "imaging/DecodeBudget.h"
#include "platform/audio/DeferredAudioPlayer.h"
#include "platform/session/InstanceGuard.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/Paths.h"
#include "show/PictureBudget.h"
#include "switches/TestSwitches.h"

namespace {

using namespace langyu::lumora;

// The show draws through X itself: no Qt windows, so the light start.
int runShow(int argc, char** argv, const LumoraCommand& command, const std::vector<std::string>& arguments) {
  langyu::app::SuiteCoreApplication app(argc, argv, QStringLiteral("Lumora"));
  // The sound system only when the music plays.
  langyu::platform::DeferredAudioPlayer player(
      [] { return langyu::platform::makeAudioPlayer(langyu::TestSwitches::fromEnvironment()); });
  ShowRandom random;  // the process's one generator, from seed 0
  TForm1 form1(command, commandLineSettings(arguments, QString::fromStdString(langyu::files::homeFolder())),
               QString::fromStdString(langyu::platform::programFolder()), player, random);
  switch (form1.start()) {
    case TForm1::Start::Running:
      return app.exec();
    case TForm1::Start::NoDisplay:
      std::fprintf(stderr, "Lumora: no X display\n");
      return 1;
    case TForm1::Start::NoHostWindow:
      std::fprintf(stderr, "Lumora: the window to draw in does not exist\n");
      return 1;
  }
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const langyu::platform::InstanceGuard guard = langyu::platform::InstanceGuard::tryAcquire("Lumora.SingleApp");
  if (guard.status() == langyu::platform::InstanceGuard::Status::AlreadyRunning) return 0;
  langyu::imaging::DecodeBudget::program().setCapacity(kPictureBudgetBytes);

  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const char* xscreensaverWindow = std::getenv("XSCREENSAVER_WINDOW");
  const LumoraCommand command =
      parseCommandLine(arguments, xscreensaverWindow ? std::optional<std::string>(xscreensaverWindow) : std::nullopt);
  switch (command.mode) {
    case LumoraMode::Settings:
      return runSettingsProgram(argc, argv);
    case LumoraMode::Show:
    case LumoraMode::ShowInWindow:
      return runShow(argc, argv, command, arguments);
    case LumoraMode::Nothing:
      return 0;
  }
  return 0;
}
