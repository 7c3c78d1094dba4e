/*
 * Starts programs and opens files or addresses, logging requests and returning before the started
 * process ends. Each request checks its input, finds a program along the path, asks the shared
 * state whether it may run, and hands it to spawnProcess(). Failures known at once are returned;
 * later ones reach a callback on the waiting thread, which either starts the next alternative or
 * reports why an open failed. The log and the folder list sit in one shared state, so such a
 * callback can still use them after the launcher is destroyed.
 */
#include "platform/launch/Launcher.h"

#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "platform/Paths.h"
#include "platform/RequestLog.h"
#include "platform/launch/Spawn.h"

namespace langyu::platform {

namespace detail {

struct LauncherState {
  std::optional<RequestLog> log;
  // Unset means no restriction, while a set but empty list lets no program run.
  std::optional<std::vector<std::filesystem::path>> runnableFolders;  // set: record only, but for these

  void record(const std::string& word, const std::string& details) const {
    if (log) log->append(word, details);
  }

  // Compares resolved paths component by component, so a symlink counts by its destination and a
  // similar prefix does not match: with the folder /opt/suite, /opt/suite/bin/a may run but
  // /opt/suite2/a may not. The folder itself does not count as inside, and a path that cannot be
  // resolved is refused.
  bool mayRun(const std::string& program) const {
    if (!runnableFolders) return true;
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(program, ec);
    if (ec) return false;
    for (const std::filesystem::path& folder : *runnableFolders) {
      const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), real.begin(), real.end());
      if (end == folder.end() && rest != real.end()) return true;
    }
    return false;
  }
};

}  // namespace detail

namespace {

std::string recordOfLaunch(const Argv& argv, WindowState state) {
  return std::string(windowStateName(state)) + " " + joinArguments(argv);
}

EnvironmentChanges environmentFor(WindowState state) {
  return {{kWindowStateVariable, std::string(windowStateName(state))}};
}

bool succeeded(int waitStatus) { return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == 0; }

// Starts alternatives[index] or, when it is not installed, the next installed
// one; each started one that fails hands over to those after it.
Outcome<void> startFrom(const std::shared_ptr<detail::LauncherState>& shared, std::vector<Argv> alternatives,
                        std::size_t index, WindowState state);

}  // namespace

ProcessLauncher::ProcessLauncher(std::optional<std::string> launchLogPath)
    : shared_(std::make_shared<detail::LauncherState>()) {
  if (launchLogPath) shared_->log.emplace(*launchLogPath);
}

ProcessLauncher::ProcessLauncher(std::string launchLogPath, std::vector<std::string> runnableFolders)
    : shared_(std::make_shared<detail::LauncherState>()) {
  shared_->log.emplace(launchLogPath);
  std::vector<std::filesystem::path> folders;
  for (const std::string& folder : runnableFolders) {
    std::error_code ec;
    const std::filesystem::path real = std::filesystem::weakly_canonical(folder, ec);
    // An empty path has no components and would match every program in mayRun(), so it is dropped,
    // as is a folder that cannot be resolved.
    if (!ec && !folder.empty()) folders.push_back(real);
  }
  shared_->runnableFolders = std::move(folders);
}

ProcessLauncher::~ProcessLauncher() = default;

Outcome<void> ProcessLauncher::start(const Argv& argv, WindowState state) {
  if (argv.empty() || argv.front().empty()) return Failure("没有指定要运行的程序");
  // Logged before the lookup, so a request for a program that is not installed is recorded too.
  shared_->record("launch", recordOfLaunch(argv, state));
  const std::optional<std::string> program = findProgram(argv.front());
  if (!program) return Failure(spawnErrorText(ENOENT, argv.front()));
  // In record-only mode a program outside the folders counts as started: the caller gets success,
  // though no process exists.
  if (!shared_->mayRun(*program)) return {};
  const SpawnOutcome outcome = spawnProcess(*program, argv, environmentFor(state));
  if (!outcome.started()) return Failure(spawnErrorText(outcome.error, argv.front()));
  return {};
}

Outcome<void> ProcessLauncher::startWithFallbacks(const std::vector<Argv>& alternatives, WindowState state) {
  if (alternatives.empty()) return Failure("没有指定要运行的程序");
  return startFrom(shared_, alternatives, 0, state);
}

namespace {

// Runs first on the caller's thread and later, from onExit, on a waiting thread. Alternatives that
// are not installed are passed over without a log line, unlike in start(). Success means that one
// was started or held back by mayRun(), not that it ended well.
Outcome<void> startFrom(const std::shared_ptr<detail::LauncherState>& shared, std::vector<Argv> alternatives,
                        std::size_t index, WindowState state) {
  for (; index < alternatives.size(); ++index) {
    const Argv& argv = alternatives[index];
    if (argv.empty()) continue;
    const std::optional<std::string> program = findProgram(argv.front());
    if (!program) continue;
    shared->record("launch", recordOfLaunch(argv, state));
    if (!shared->mayRun(*program)) return {};
    // The callback owns copies of the list and the shared state because the caller has long
    // returned when it runs. With three alternatives, a failing exit of index 1 continues at index
    // 2; past the end the loop does nothing, and the resulting Failure is dropped since nobody is
    // left to receive it.
    auto onExit = [shared, alternatives, index, state](int status) {
      if (!succeeded(status)) (void)startFrom(shared, alternatives, index + 1, state);
    };
    const SpawnOutcome outcome = spawnProcess(*program, argv, environmentFor(state), onExit);
    // A spawn that fails outright moves on to the next alternative in this same call.
    if (outcome.started()) return {};
  }
  // The message names the first alternative, whichever one was tried last.
  const std::string first = alternatives.empty() || alternatives.front().empty() ? "" : alternatives.front().front();
  return Failure(spawnErrorText(ENOENT, first));
}

}  // namespace

Outcome<void> ProcessLauncher::open(const std::string& target, OpenFailureReport onFailure) {
  if (target.empty()) return Failure("没有指定要打开的文件或地址");
  shared_->record("open", singleLine(target));
  std::string argument = target;
  if (!hasUriScheme(target)) {
    std::error_code ec;
    // Checked before the record-only return below, so a missing file is reported in that mode as
    // well.
    if (!std::filesystem::exists(target, ec)) return Failure("找不到文件：" + target);
    // A relative path that looks like an option is made unmistakably a path.
    if (argument.front() == '-') argument = "./" + argument;
  }
  if (shared_->runnableFolders) return {};  // the opener lies outside the suite
  const std::optional<std::string> opener = findProgram("xdg-open");
  if (!opener) return Failure("找不到程序 xdg-open，无法打开：" + target);
  // Left empty when the caller wants no report; the opener is still reaped.
  std::function<void(int)> onExit;
  if (onFailure) {
    onExit = [target, onFailure = std::move(onFailure)](int status) {
      const std::string why = openFailureText(target, status);
      if (!why.empty()) onFailure(why);
    };
  }
  // The window state variable is removed, so the opened program does not inherit the one this
  // process was started with.
  const SpawnOutcome outcome =
      spawnProcess(*opener, {"xdg-open", argument}, {{kWindowStateVariable, std::nullopt}}, std::move(onExit));
  if (!outcome.started()) return Failure(spawnErrorText(outcome.error, "xdg-open"));
  return {};
}

std::string openFailureText(const std::string& target, int waitStatus) {
  // Empty text stands for success, and open() relies on that to skip the report.
  if (succeeded(waitStatus)) return {};
  // xdg-open's exit codes: 2 a file that does not exist, 3 no program for it,
  // 1 and 4 any other failure.
  if (WIFEXITED(waitStatus)) {
    // The exit code is meaningful only after a normal exit; an opener killed by a signal gets the
    // general message.
    switch (WEXITSTATUS(waitStatus)) {
      case 2: return "找不到文件：" + target;
      case 3: return "系统中没有能打开它的程序：" + target;
      default: break;
    }
  }
  return "无法打开：" + target;
}

std::unique_ptr<Launcher> makeLauncher(const TestSwitches& switches) {
  if (!switches.launchLog) return std::make_unique<ProcessLauncher>();
  return std::make_unique<ProcessLauncher>(*switches.launchLog,
                                           std::vector<std::string>{programFolder(), windowsFolder(switches)});
}

// The colon must be at index 2 or later: "C:\a.txt" has it at 1 and is a path, "mailto:x" has it
// at 6 and is an address. A slash before the colon, as in "dir/a:b", also makes it a path.
bool hasUriScheme(const std::string& target) {
  const auto colon = target.find(':');
  if (colon == std::string::npos || colon < 2) return false;
  const auto isAlpha = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
  if (!isAlpha(target.front())) return false;
  for (std::size_t i = 1; i < colon; ++i) {
    const char c = target[i];
    if (!isAlpha(c) && !(c >= '0' && c <= '9') && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

}  // namespace langyu::platform
