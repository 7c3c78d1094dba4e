#pragma once
// Carries out a Windows command line of the suite through the launch table:
//
//   LaunchTableRunner runner = LaunchTableRunner::forThisProgram(launcher, desktop);
//   Outcome<void> r = runner.run(programFolder() + "\\Tocsin.exe", WindowState::Normal);
//   if (!r) showMessage(r.failure().reason());
//
// The first alternative of the command's entry that can be carried out is:
// a program that is installed, an open, or a desktop action. An open that
// fails after it started is told to `onFailure` (see Launcher::open).
//
// The runner also hands out the table's addresses:
//   if (auto page = runner.address("home-page")) launcher.open(*page, report);

#include <string_view>

#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTable.h"
#include "platform/launch/Launcher.h"

namespace langyu::platform {

class LaunchTableRunner {
 public:
  LaunchTableRunner(LaunchTable table, LaunchFolders folders, Launcher& launcher, DesktopCommands& desktop);

  // launch.ini of the program folder, with the program and Windows folders of this process.
  static LaunchTableRunner forThisProgram(Launcher& launcher, DesktopCommands& desktop);

  Outcome<void> run(std::string_view windowsCommandLine, WindowState state, OpenFailureReport onFailure = {});

  std::optional<std::string> address(std::string_view name) const { return table_.address(name); }

 private:
  LaunchTable table_;
  LaunchFolders folders_;
  Launcher& launcher_;
  DesktopCommands& desktop_;
};

}  // namespace langyu::platform
