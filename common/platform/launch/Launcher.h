#pragma once
// Starting programs and opening files or addresses, without waiting for them.
//
// The Linux backend starts programs with spawnProcess() (no shell, no
// waiting, reaped in the background) and opens files, web and mail addresses
// with xdg-open. The window state travels in LANGYU_WINDOW_STATE (see
// WindowState.h). With a launch log every request is also appended to it as
// a line, before it is carried out:
//   launch <window state> <argument vector>
//   open <file or address>
// Under the launch-log switch (LANGYU_LAUNCH_LOG, makeLauncher) requests are
// recorded and only the suite's own programs run (those in the program
// folder and the Windows folder); nothing else is started or opened, so a
// test never locks the session or opens a user's file. A missing program or
// file is still reported.
//
// A start or open that fails comes back as a Failure whose reason is text for
// a message box, in Simplified Chinese. An open also reports, when asked, how the opener ended: xdg-open can start and
// still fail (no browser, no mail program, no association for the file).

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "outcome/Outcome.h"
#include "platform/launch/WindowState.h"
#include "switches/TestSwitches.h"

namespace langyu::platform {

namespace detail {
struct LauncherState;
}

using Argv = std::vector<std::string>;

// Told why an open that had started failed in the end; called at most once,
// on a waiting thread of the launcher's own, never on the caller's thread.
using OpenFailureReport = std::function<void(const std::string& why)>;

class Launcher {
 public:
  virtual ~Launcher() = default;

  // Starts argv[0] (a path or a name looked up along $PATH) with the arguments.
  virtual Outcome<void> start(const Argv& argv, WindowState state) = 0;

  // Starts the first alternative whose program is installed; when it ends
  // with a failure, the next installed one is started, in the background.
  virtual Outcome<void> startWithFallbacks(const std::vector<Argv>& alternatives, WindowState state) = 0;

  // Opens a file, folder, web address or "mailto:" address with the program
  // the desktop associates with it, without waiting. A local file that does
  // not exist, or an opener that cannot be started, is reported at once;
  // an opener that ends with a failure is reported later to `onFailure`.
  virtual Outcome<void> open(const std::string& target, OpenFailureReport onFailure = {}) = 0;
};

class ProcessLauncher final : public Launcher {
 public:
  // Carries out every request, recording each in the log when there is one.
  explicit ProcessLauncher(std::optional<std::string> launchLogPath = std::nullopt);
  // Records every request and runs only programs inside `runnableFolders`.
  ProcessLauncher(std::string launchLogPath, std::vector<std::string> runnableFolders);
  ~ProcessLauncher() override;

  Outcome<void> start(const Argv& argv, WindowState state) override;
  Outcome<void> startWithFallbacks(const std::vector<Argv>& alternatives, WindowState state) override;
  Outcome<void> open(const std::string& target, OpenFailureReport onFailure = {}) override;

 private:
  std::shared_ptr<detail::LauncherState> shared_;  // outlives us in background fallbacks
};

// Under the launch-log switch, a launcher that records and runs only the
// suite's own programs; otherwise one that carries out every request.
std::unique_ptr<Launcher> makeLauncher(const TestSwitches& switches);

// True for "http://…", "mailto:…" and other addresses with a scheme of two or
// more letters; false for paths (a drive letter is no scheme).
bool hasUriScheme(const std::string& target);

// Why xdg-open ended as it did with `waitStatus`, for a message box; empty
// when it succeeded.
std::string openFailureText(const std::string& target, int waitStatus);

}  // namespace langyu::platform
