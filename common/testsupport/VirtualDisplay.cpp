#include "testsupport/VirtualDisplay.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string_view>

#include "testsupport/Wait.h"

extern char** environ;

namespace langyu::testing {
namespace {

constexpr auto kHelperDeadline = std::chrono::seconds(20);

// Reads the display number Xvfb writes to its -displayfd pipe.
std::string readDisplayNumber(int fd) {
  std::string number;
  pollfd p{fd, POLLIN, 0};
  const auto deadline = std::chrono::steady_clock::now() + kHelperDeadline;
  while (std::chrono::steady_clock::now() < deadline) {
    if (::poll(&p, 1, 200) <= 0) continue;
    char c;
    const ssize_t n = ::read(fd, &c, 1);
    if (n <= 0) break;
    if (c == '\n') return number;
    number += c;
  }
  return number;
}

// Starts a program with its output discarded and its error output appended
// to `errorFile`; -1 when it cannot start.
pid_t spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            const std::string& errorFile, int closeInChild = -1) {
  std::vector<std::string> args = arguments;
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> env = environment;
  std::vector<char*> envp;
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (closeInChild >= 0) posix_spawn_file_actions_addclose(&actions, closeInChild);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : -1;
}

// Windows can vanish while they are read; such errors are not failures.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

Window windowProperty(Display* dpy, Window w, Atom property) {
  Atom actual = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  Window value = None;
  if (XGetWindowProperty(dpy, w, property, 0, 1, False, XA_WINDOW, &actual, &format, &count, &after, &data) ==
          Success &&
      data && format == 32 && count == 1) {
    value = *reinterpret_cast<Window*>(data);
  }
  if (data) XFree(data);
  return value;
}

}  // namespace

VirtualDisplay::VirtualDisplay(Options options) : options_(options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "langyu-display-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  helperHome_ = pattern;
  try {
    startServer();
    // The window manager first: the tray host and the compositor then find it.
    if (options_.windowManager) {
      waitForHelper(startHelper({"openbox", "--sm-disable"}), "openbox", &VirtualDisplay::windowManagerRuns);
    }
    if (options_.trayHost) {
      waitForHelper(startHelper({"trayer", "--edge", "bottom", "--align", "right", "--widthtype", "request",
                                 "--height", "24", "--SetDockType", "true", "--transparent", "false"}),
                    "trayer", &VirtualDisplay::trayHostRuns);
    }
    if (options_.compositor) waitForHelper(startHelper({"xcompmgr"}), "xcompmgr", &VirtualDisplay::compositorRuns);
  } catch (...) {
    stop();
    throw;
  }
}

bool VirtualDisplay::serverInstalled() {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const auto colon = folders.find(':');
    const std::filesystem::path folder(folders.substr(0, colon));
    if (::access((folder / "Xvfb").c_str(), X_OK) == 0) return true;
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
  }
  return false;
}

void VirtualDisplay::startServer() {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
  const std::string screen = std::to_string(options_.width) + "x" + std::to_string(options_.height) + "x24";
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) environment.emplace_back(*e);
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(pipeFds[1]), "-screen", "0", screen, "-nolisten", "tcp",
                   "+extension", "Composite", "-noreset"},
                  environment, "/dev/null", pipeFds[0]);  // the write end is inherited
  ::close(pipeFds[1]);
  if (server_ <= 0) {
    ::close(pipeFds[0]);
    throw std::runtime_error("cannot start Xvfb");
  }
  const std::string number = readDisplayNumber(pipeFds[0]);
  ::close(pipeFds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb reported no display number");
  name_ = ":" + number;
  connection_ = XOpenDisplay(name_.c_str());
  if (!connection_) throw std::runtime_error("cannot connect to " + name_);
}

pid_t VirtualDisplay::startHelper(const std::vector<std::string>& argv) {
  // Our environment on this display; a user's own configuration of the helper
  // (an openbox rc.xml, say) must not change what the tests see.
  const std::string home = helperHome_.string();
  std::vector<std::string> environment = {"DISPLAY=" + name_, "XDG_CONFIG_HOME=" + home + "/config",
                                          "XDG_CACHE_HOME=" + home + "/cache", "XDG_DATA_HOME=" + home + "/data"};
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    if (name != "DISPLAY=" && !name.starts_with("XDG_CONFIG_HOME=") && !name.starts_with("XDG_CACHE_HOME=") &&
        !name.starts_with("XDG_DATA_HOME=")) {
      environment.push_back(entry);
    }
  }
  const pid_t pid = spawn(argv, environment, (helperHome_ / "helpers.log").string());
  if (pid <= 0) throw std::runtime_error("cannot start " + argv.front());
  helpers_.push_back(pid);
  return pid;
}

void VirtualDisplay::waitForHelper(pid_t helper, const std::string& what, bool (VirtualDisplay::*ready)() const) {
  bool ended = false;
  const bool up = waitUntil(
      [&] {
        ended = ::waitpid(helper, nullptr, WNOHANG) == helper;
        return ended || (this->*ready)();
      },
      kHelperDeadline);
  if (up && !ended) return;
  if (ended) std::erase(helpers_, helper);
  std::ifstream log(helperHome_ / "helpers.log");
  const std::string messages((std::istreambuf_iterator<char>(log)), {});
  throw std::runtime_error(what + (ended ? " ended at start" : " did not come up") + " on " + name_ + ":\n" + messages);
}

bool VirtualDisplay::selectionOwned(const char* selection) const {
  return XGetSelectionOwner(connection_, XInternAtom(connection_, selection, False)) != None;
}

// An EWMH window manager names a window of its own on the root window, and
// that window names itself.
bool VirtualDisplay::windowManagerRuns() const {
  const Atom check = XInternAtom(connection_, "_NET_SUPPORTING_WM_CHECK", False);
  const auto previous = XSetErrorHandler(ignoreXErrors);
  const Window own = windowProperty(connection_, DefaultRootWindow(connection_), check);
  const bool runs = own != None && windowProperty(connection_, own, check) == own;
  XSync(connection_, False);
  XSetErrorHandler(previous);
  return runs;
}

VirtualDisplay::~VirtualDisplay() { stop(); }

void VirtualDisplay::stop() {
  for (const pid_t helper : helpers_) {
    ::kill(helper, SIGKILL);
    ::waitpid(helper, nullptr, 0);
  }
  helpers_.clear();
  if (connection_) XCloseDisplay(connection_);
  connection_ = nullptr;
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  server_ = -1;
  std::error_code ignored;
  std::filesystem::remove_all(helperHome_, ignored);
}

}  // namespace langyu::testing
