/*
 * Finds program files and starts them as separate processes with posix_spawn. spawnProcess()
 * copies the arguments, builds the environment, sets the child's signal state, process group and
 * descriptors, then passes the new pid to a detached thread that waits for it. That thread is also
 * where the caller's exit callback runs, so whatever the callback uses must be able to outlive the
 * call.
 */
#include "platform/launch/Spawn.h"

#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <thread>

extern char** environ;

namespace langyu::platform {
namespace {

bool isRegularFile(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Inherited entries named in `changes` are dropped first and those with a value are added
// afterwards, so a variable never appears twice because of a change. A change without a value
// therefore just removes the variable.
std::vector<std::string> buildEnvironment(const EnvironmentChanges& changes) {
  std::vector<std::string> entries;
  for (char** e = environ; e && *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    bool replaced = false;
    for (const auto& change : changes) replaced = replaced || change.first == name;
    if (!replaced) entries.push_back(entry);
  }
  for (const auto& [name, value] : changes) {
    if (value) entries.push_back(name + "=" + *value);
  }
  return entries;
}

// The result points into `strings`, which must be neither changed nor destroyed while it is in
// use. The closing null marks the end of the array for posix_spawn.
std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  out.reserve(strings.size() + 1);
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

void reapInBackground(pid_t pid, std::function<void(int)> onExit) {
  try {
    std::thread([pid, onExit = std::move(onExit)] {
      int status = 0;
      pid_t r;
      do {
        // A signal can interrupt the wait, which is then repeated. If waiting fails for another
        // reason the status is meaningless, so onExit is not called.
        r = ::waitpid(pid, &status, 0);
      } while (r < 0 && errno == EINTR);
      if (r == pid && onExit) onExit(status);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to spare: the process runs on and stays a zombie once it ends.
  }
}

}  // namespace

std::optional<std::string> findProgram(const std::string& name) {
  if (name.empty()) return std::nullopt;
  if (name.find('/') != std::string::npos) {
    if (isRegularFile(name)) return name;
    return std::nullopt;
  }
  const char* pathVariable = std::getenv("PATH");
  const std::string searchPath = pathVariable && *pathVariable ? pathVariable : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // The <= lets an empty last entry count as the current folder, as empty entries do elsewhere in
  // the path. For "/bin:" the second round has start and end both 5, which gives ".".
  while (start <= searchPath.size()) {
    std::size_t end = searchPath.find(':', start);
    if (end == std::string::npos) end = searchPath.size();
    const std::string folder = end > start ? searchPath.substr(start, end - start) : std::string(".");
    const std::string candidate = folder + "/" + name;
    if (isRegularFile(candidate) && ::access(candidate.c_str(), X_OK) == 0) return candidate;
    start = end + 1;
  }
  return std::nullopt;
}

SpawnOutcome spawnProcess(const std::string& path, const std::vector<std::string>& argv,
                          const EnvironmentChanges& environment, std::function<void(int)> onExit) {
  SpawnOutcome outcome;
  if (argv.empty()) {
    outcome.error = EINVAL;
    return outcome;
  }
  // posix_spawn takes arrays of non-const char*, so the arguments are copied rather than cast.
  std::vector<std::string> args = argv;
  std::vector<std::string> env = buildEnvironment(environment);
  std::vector<char*> argp = pointers(args);
  std::vector<char*> envp = pointers(env);

  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  // Group 0 makes the child the leader of a new group numbered by its own pid.
  posix_spawnattr_setpgroup(&attr, 0);
  // Without its flag here, each attribute set above would be ignored.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);

  pid_t pid = -1;
  const int rc = ::posix_spawn(&pid, path.c_str(), &actions, &attr, argp.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);

  // posix_spawn returns the error number instead of setting errno.
  if (rc != 0) {
    outcome.error = rc;
    return outcome;
  }
  outcome.pid = pid;
  reapInBackground(pid, std::move(onExit));
  return outcome;
}

std::string spawnErrorText(int error, const std::string& program) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return "找不到程序：" + program;
    case EACCES:
    case EPERM: return "无法运行程序（没有执行权限）：" + program;
    case ENOEXEC: return "无法运行程序（不是可执行文件）：" + program;
    default: return "无法启动程序：" + program + "（" + std::strerror(error) + "）";
  }
}

}  // namespace langyu::platform
