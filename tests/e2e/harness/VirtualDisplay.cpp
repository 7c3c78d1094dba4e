/*
 * Starts an Xvfb server, learns from a pipe which display number it chose, and opens an Xlib
 * connection to it. Optional helpers, a compositor and a tray, start only after that because they
 * need the display's name. The destructor goes the other way: helpers first, then the connection,
 * then the server.
 */
#include "VirtualDisplay.h"

#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace langyu::e2e {
namespace {

// Reads the display number Xvfb writes to its -displayfd pipe.
std::string readDisplayNumber(int fd) {
  std::string number;
  pollfd p{fd, POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < deadline) {
    // Wakes at least every 200 ms so that the deadline is checked even when Xvfb stays silent.
    if (::poll(&p, 1, 200) <= 0) continue;
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    // End of file means that Xvfb exited without finishing the line; it can be seen here because
    // the constructor closed its own write end first.
    if (n <= 0) break;
    if (c == '\n') return number;
    number += c;
  }
  return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay(Options options) : options_(options) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  // The child inherits the write end under the same descriptor number, so the number can be passed
  // as an argument.
  const std::string fd = std::to_string(pipeFds[1]);
  const std::string screen = std::to_string(options_.width) + "x" + std::to_string(options_.height) + "x24";
  std::vector<std::string> args = {"Xvfb", "-displayfd", fd, "-screen", "0", screen, "-nolisten", "tcp", "+extension",
                                   "Composite", "-noreset"};
  std::vector<char*> argv;
  // These pointers refer to the strings in args, which must stay unchanged until the spawn is
  // done.
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const int rc = posix_spawnp(&server_, "Xvfb", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // posix_spawnp returns its error code directly instead of setting errno.
  if (rc != 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error("cannot start Xvfb");
  }
  const std::string number = readDisplayNumber(pipeFds[0]);
  ::close(pipeFds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb reported no display number");
  // A reported "99" becomes the display name ":99".
  name_ = ":" + number;
  connection_ = XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("cannot connect to " + name_);

  if (options_.compositor) startHelper("xcompmgr", {});
  if (options_.trayHost) {
    startHelper("trayer", {"--edge", "bottom", "--align", "right", "--widthtype", "request", "--height", "24",
                           "--SetDockType", "true", "--transparent", "false"});
  }
}

void VirtualDisplay::startHelper(const QString& program, const QStringList& arguments) {
  auto process = std::make_unique<QProcess>();
  auto env = QProcessEnvironment::systemEnvironment();
  env.insert("DISPLAY", QString::fromStdString(name_));
  process->setProcessEnvironment(env);
  process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  process->setStandardOutputFile(QProcess::nullDevice());
  process->start(program, arguments);
  if (!process->waitForStarted(5000)) throw std::runtime_error("cannot start " + program.toStdString());
  // Give the helper a moment to claim its selection before programs start.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  helpers_.push_back(std::move(process));
}

VirtualDisplay::~VirtualDisplay() {
  // Helpers are clients of the server, so they end while it still runs.
  for (auto& helper : helpers_) {
    helper->kill();
    helper->waitForFinished(3000);
  }
  if (connection_) XCloseDisplay(connection_);
  // A pid of 0 would make kill() signal the test's own process group. Waiting afterwards leaves no
  // zombie behind.
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
}

}  // namespace langyu::e2e
