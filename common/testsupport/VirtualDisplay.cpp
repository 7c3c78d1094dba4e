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

#include <algorithm>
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

// Starts a program, in a process group of its own, with its output discarded
// and its error output appended to `errorFile`; -1 when it cannot start.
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
  // A helper's own group: ending it ends what it started (dbus-run-session's
  // bus, mutter's XWayland) too.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid = -1;
  const int rc = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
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

bool onPath(std::string_view program) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "";
  while (!folders.empty()) {
    const auto colon = folders.find(':');
    const std::filesystem::path folder(folders.substr(0, colon));
    if (::access((folder / program).c_str(), X_OK) == 0) return true;
    folders = colon == std::string_view::npos ? std::string_view() : folders.substr(colon + 1);
  }
  return false;
}

// Ends a helper's process group: asked first, so that mutter ends its XWayland
// and removes the display's lock, then killed.
void endGroup(pid_t leader) {
  ::kill(-leader, SIGTERM);
  const bool ended = waitUntil([&] { return ::waitpid(leader, nullptr, WNOHANG) == leader; }, std::chrono::seconds(3));
  ::kill(-leader, SIGKILL);
  if (!ended) ::waitpid(leader, nullptr, 0);
}

// Every line of a small file.
std::vector<std::string> fileLines(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

VirtualDisplay::VirtualDisplay(Options options) : options_(options) {
  std::string pattern = (std::filesystem::temp_directory_path() / "langyu-display-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  helperHome_ = pattern;
  std::filesystem::create_directory(helperHome_ / "run");
  std::filesystem::permissions(helperHome_ / "run", std::filesystem::perms::owner_all);
  try {
    // The window manager first: the tray host and the compositor then find it.
    switch (options_.desktop) {
      case Desktop::Bare:
        startServer();
        break;
      case Desktop::Openbox:
        startServer();
        waitForHelper(startHelper({"openbox", "--sm-disable"}), "openbox", &VirtualDisplay::windowManagerRuns);
        break;
      case Desktop::MutterX11:
        startServer();
        waitForHelper(startHelper({"dbus-run-session", "--", "mutter", "--x11", "--replace", "--sm-disable"}), "mutter",
                      &VirtualDisplay::windowManagerRuns);
        break;
      case Desktop::MutterWayland:
        startWaylandSession();
        break;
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

bool VirtualDisplay::serverInstalled() { return onPath("Xvfb"); }

VirtualDisplay::Environment VirtualDisplay::sessionEnvironment() const {
  const bool wayland = options_.desktop == Desktop::MutterWayland;
  return {{"DISPLAY", name_},
          {"XAUTHORITY", authority_},
          {"WAYLAND_DISPLAY", waylandDisplay_},
          {"XDG_SESSION_TYPE", wayland ? "wayland" : "x11"}};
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
  connect();
}

// mutter chooses the X display numbers of its XWayland itself. Started while
// other displays start beside it (tests in parallel), it can lose a number it
// chose to one of them and then ends at once: a new start chooses again.
void VirtualDisplay::startWaylandSession() {
  constexpr int kAttempts = 3;
  for (int attempt = 1;; ++attempt) {
    try {
      startWaylandSessionOnce();
      return;
    } catch (const std::runtime_error&) {
      if (attempt == kAttempts) throw;
      if (connection_) XCloseDisplay(connection_);
      connection_ = nullptr;
      endHelpers();
      std::error_code ignored;
      std::filesystem::remove(helperHome_ / "session", ignored);
    }
  }
}

// mutter chooses the X display of its XWayland and the authority file; a
// program it starts (here a small shell) finds them in its environment and
// writes them down. The session is up once they are written and mutter
// manages the X display.
void VirtualDisplay::startWaylandSessionOnce() {
  const std::string report = (helperHome_ / "session").string();
  const std::string size = std::to_string(options_.width) + "x" + std::to_string(options_.height);
  const pid_t session = startHelper(
      {"dbus-run-session", "--", "mutter", "--headless", "--wayland", "--virtual-monitor", size, "--wayland-display",
       "wayland-langyu", "--", "sh", "-c",
       R"(printf '%s\n%s\n' "$DISPLAY" "$XAUTHORITY" > "$1.part" && mv "$1.part" "$1" && exec sleep 2147483647)",
       "sh", report});
  waitForHelper(session, "mutter's Wayland session", &VirtualDisplay::waylandSessionReported);
  const std::vector<std::string> lines = fileLines(report);
  name_ = lines.at(0);
  authority_ = lines.at(1);
  waylandDisplay_ = (helperHome_ / "run" / "wayland-langyu").string();
  connect();
  waitForHelper(session, "mutter", &VirtualDisplay::windowManagerRuns);
}

bool VirtualDisplay::waylandSessionReported() const {
  const std::vector<std::string> lines = fileLines(helperHome_ / "session");
  return lines.size() == 2 && lines[0].starts_with(':');
}

void VirtualDisplay::connect() {
  // Xlib finds the authority file through the environment only.
  const char* previous = std::getenv("XAUTHORITY");
  const std::string kept = previous ? previous : "";
  if (!authority_.empty()) ::setenv("XAUTHORITY", authority_.c_str(), 1);
  connection_ = XOpenDisplay(name_.c_str());
  if (!authority_.empty()) {
    if (previous) {
      ::setenv("XAUTHORITY", kept.c_str(), 1);
    } else {
      ::unsetenv("XAUTHORITY");
    }
  }
  if (!connection_) throw std::runtime_error("cannot connect to " + name_);
}

pid_t VirtualDisplay::startHelper(const std::vector<std::string>& argv) {
  // Our environment on this display; a user's own configuration of the helper
  // (an openbox rc.xml, say) must not change what the tests see.
  const std::string home = helperHome_.string();
  std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + home + "/config", "XDG_CACHE_HOME=" + home + "/cache",
                                          "XDG_DATA_HOME=" + home + "/data", "XDG_RUNTIME_DIR=" + home + "/run"};
  for (const auto& [name, value] : sessionEnvironment()) {
    if (!value.empty()) environment.push_back(name + "=" + value);
  }
  const std::string_view replaced[] = {"DISPLAY=",        "XAUTHORITY=",     "WAYLAND_DISPLAY=", "XDG_SESSION_TYPE=",
                                       "XDG_CONFIG_HOME=", "XDG_CACHE_HOME=", "XDG_DATA_HOME=",   "XDG_RUNTIME_DIR="};
  for (char** e = environ; *e; ++e) {
    const std::string_view entry = *e;
    if (std::none_of(std::begin(replaced), std::end(replaced), [&](std::string_view name) { return entry.starts_with(name); })) {
      environment.emplace_back(entry);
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

void VirtualDisplay::endHelpers() {
  // In the reverse order of their start: the window manager (or the whole
  // Wayland session) last.
  for (auto helper = helpers_.rbegin(); helper != helpers_.rend(); ++helper) endGroup(*helper);
  helpers_.clear();
}

void VirtualDisplay::stop() {
  // Our connection first: an XWayland display ends with its session.
  if (connection_) XCloseDisplay(connection_);
  connection_ = nullptr;
  endHelpers();
  if (server_ > 0) {
    ::kill(server_, SIGTERM);
    ::waitpid(server_, nullptr, 0);
  }
  server_ = -1;
  std::error_code ignored;
  std::filesystem::remove_all(helperHome_, ignored);
}

}  // namespace langyu::testing
