#pragma once
// Starting programs and opening files or addresses, without waiting for them.
//
// The Linux backend starts programs with spawnProcess() (no shell, no
// waiting, reaped in the background) and opens files, web and mail addresses
// with xdg-open. The window state travels in LANGYU_WINDOW_STATE (see
// WindowState.h). With a launch log (LANGYU_LAUNCH_LOG) every request is also
// appended to it as a line, before it is carried out:
//   launch <window state> <argument vector>
//   open <file or address>
//
// Failures come back as text for a message box, in Simplified Chinese.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/WindowState.h"
#include "switches/TestSwitches.h"

namespace langyu::platform {

namespace detail {
struct LauncherState;
}

using Argv = std::vector<std::string>;

struct LaunchResult {
  bool started = false;
  std::string error;  // empty when started

  static LaunchResult ok() { return {true, {}}; }
  static LaunchResult failure(std::string why) { return {false, std::move(why)}; }
  explicit operator bool() const { return started; }
};

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts argv[0] (a path or a name looked up along $PATH) with the arguments.
  virtual LaunchResult start(const Argv& argv, WindowState state) = 0;

  // Starts the first alternative whose program is installed; when it ends
  // with a failure, the next installed one is started, in the background.
  virtual LaunchResult startWithFallbacks(const std::vector<Argv>& alternatives, WindowState state) = 0;

  // Opens a file, folder, web address or "mailto:" address with the program
  // the desktop associates with it. A local file that does not exist is
  // reported at once.
  virtual LaunchResult open(const std::string& target) = 0;
};

class ProcessLauncher final : public Launcher {
 public:
  explicit ProcessLauncher(std::optional<std::string> launchLogPath = std::nullopt);
  ~ProcessLauncher() override;

  LaunchResult start(const Argv& argv, WindowState state) override;
  LaunchResult startWithFallbacks(const std::vector<Argv>& alternatives, WindowState state) override;
  LaunchResult open(const std::string& target) override;

 private:
  std::shared_ptr<detail::LauncherState> shared_;  // outlives us in background fallbacks
};

std::unique_ptr<Launcher> makeLauncher(const TestSwitches& switches);

// True for "http://…", "mailto:…" and other addresses with a scheme of two or
// more letters; false for paths (a drive letter is no scheme).
bool hasUriScheme(const std::string& target);

}  // namespace langyu::platform
