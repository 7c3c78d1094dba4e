/*
 * Turns a Windows command line into one action on this system. The table resolves the line to
 * alternatives with the folder placeholders already replaced, and run() walks them in order and
 * returns the result of the first one it can carry out. Programs and opens go to the launcher,
 * desktop actions to the desktop object; both are held by reference and must outlive the runner.
 */
#include "platform/launch/LaunchTableRunner.h"

#include "platform/Paths.h"
#include "platform/launch/Spawn.h"

namespace langyu::platform {

LaunchTableRunner::LaunchTableRunner(LaunchTable table, LaunchFolders folders, Launcher& launcher,
                                     DesktopCommands& desktop)
    : table_(std::move(table)), folders_(std::move(folders)), launcher_(launcher), desktop_(desktop) {}

LaunchTableRunner LaunchTableRunner::forThisProgram(Launcher& launcher, DesktopCommands& desktop) {
  const std::string program = programFolder();
  return LaunchTableRunner(LaunchTable::load(program + "/launch.ini"), {program, windowsFolder()}, launcher, desktop);
}

Outcome<void> LaunchTableRunner::run(std::string_view windowsCommandLine, WindowState state,
                                     OpenFailureReport onFailure) {
  const auto alternatives = table_.resolve(windowsCommandLine, folders_);
  // Past this check the list has at least one element, which the fallback at the end of run()
  // relies on.
  if (!alternatives || alternatives->empty()) {
    return Failure("启动表 launch.ini 中没有这条命令：" + std::string(windowsCommandLine));
  }
  const Argv* firstMissing = nullptr;
  for (const LaunchAlternative& a : *alternatives) {
    switch (a.kind) {
      case LaunchAlternative::Kind::Run:
        if (!findProgram(a.argv.front())) {
          // Points into `alternatives`, which lives until run() returns. The loop ends without
          // returning only if each alternative was a missing program, so the pointer is set by
          // then.
          if (!firstMissing) firstMissing = &a.argv;
          continue;
        }
        return launcher_.start(a.argv, state);
      case LaunchAlternative::Kind::Open:
        return launcher_.open(a.target, std::move(onFailure));
      case LaunchAlternative::Kind::Do:
        switch (a.action) {
          case DesktopAction::LockSession: return desktop_.lockSession();
          case DesktopAction::ScreenSaver: return desktop_.startScreenSaver();
          case DesktopAction::CdOpen: return desktop_.openCdDoor();
          case DesktopAction::CdClose: return desktop_.closeCdDoor();
        }
    }
  }
  // Nothing installed: try the first program anyway, so the attempt is logged
  // and its error names the program the table puts first.
  return launcher_.start(*firstMissing, state);
}

}  // namespace langyu::platform
