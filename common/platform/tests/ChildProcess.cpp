/*
 * Starts helper programs with posix_spawn, reads their standard output through a pipe and reaps
 * them. The constructor fills pid_ and out_; readLine moves pipe data into buffer_ and hands it
 * out line by line, while signal, wait and the destructor act on pid_. A pid_ above zero means a
 * child not yet reaped, and wait resets it so that no later call reaches a reused process number.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace langyu::platform::testing {

using Clock = std::chrono::steady_clock;

std::string selfExecutable() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                           bool quiet) {
  int fds[2];
  // Close-on-exec keeps both pipe ends out of the child; only the copy made on descriptor 1 lacks
  // the flag and survives.
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // Our environment, with the given variables replacing ours of the same name.
  std::vector<std::string> env(environment.begin(), environment.end());
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    // The name keeps its equals sign, so a given PATH=x replaces PATH=/bin but leaves PATH_EXTRA=1
    // alone.
    const std::string name = entry.substr(0, entry.find('=') + 1);
    const bool replaced = std::any_of(environment.begin(), environment.end(),
                                      [&](const std::string& given) { return given.starts_with(name); });
    if (!replaced) env.push_back(entry);
  }
  // These arrays only borrow pointers into args and env, so neither vector may change until the
  // spawn is done.
  std::vector<char*> argp, envp;
  std::vector<std::string> args = argv;
  for (auto& a : args) argp.push_back(a.data());
  argp.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
  if (quiet) posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  if (::posix_spawn(&pid_, args[0].c_str(), &actions, nullptr, argp.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  // Our write end is closed by now; with it open, read would never see the end of the child's
  // output.
  out_ = fds[0];
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
  }
  if (out_ >= 0) ::close(out_);
}

std::optional<std::string> ChildProcess::readLine(std::chrono::milliseconds deadline) {
  const auto end = Clock::now() + deadline;
  for (;;) {
    // Buffered lines go first, since one read may have brought several.
    const auto newline = buffer_.find('\n');
    if (newline != std::string::npos) {
      std::string line = buffer_.substr(0, newline);
      buffer_.erase(0, newline + 1);
      return line;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    if (left <= 0 || out_ < 0) return std::nullopt;
    pollfd p{out_, POLLIN, 0};
    // A timeout or an interrupted poll goes round again, and the check of the time left ends the
    // loop.
    if (::poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char chunk[256];
    const ssize_t n = ::read(out_, chunk, sizeof chunk);
    if (n <= 0) return std::nullopt;
    buffer_.append(chunk, static_cast<std::size_t>(n));
  }
}

void ChildProcess::signal(int number) {
  if (pid_ > 0) ::kill(pid_, number);
}

std::optional<int> ChildProcess::wait(std::chrono::milliseconds deadline) {
  if (pid_ <= 0) return std::nullopt;
  int status = 0;
  // At the deadline the child is left running and pid_ kept, so the caller may wait again.
  if (!waitUntil([&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; }, deadline)) return std::nullopt;
  pid_ = -1;
  return status;
}

std::vector<pid_t> zombieChildren() {
  std::vector<pid_t> zombies;
  const pid_t self = ::getpid();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat((std::istreambuf_iterator<char>(in)), {});
    // The program name stands in parentheses and may itself contain blanks or a closing one, so
    // parsing starts after the last: "12 (a) b) Z 7" gives state Z and parent 7.
    const auto close = stat.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(stat.substr(close + 2));
    char state = 0;
    pid_t parent = 0;
    rest >> state >> parent;
    if (parent == self && state == 'Z') zombies.push_back(std::stoi(name));
  }
  return zombies;
}

}  // namespace langyu::platform::testing
