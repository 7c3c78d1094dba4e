// When clock windows repaint, measured from outside the process: X Damage on
// each window named on the command line, every repaint stamped with the wall
// clock as its damage arrives. Prints, per window, the repaints, how far past
// the second they came (min–max and median), the seconds shown twice (two
// repaints in one second) and the seconds skipped (a second with none).
//
//   face_phase SECONDS TITLE [TITLE ...]
//
// Waits up to 20 s for a mapped window of each title, then measures for
// SECONDS. Run by bench/face_phase.sh beside `xclock -update 1`.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

using WallClock = std::chrono::system_clock;

// One repaint may reach the server as several requests; damage closer
// together than this is counted as one repaint.
constexpr double kOneRepaintSeconds = 0.1;

double wallSeconds() {
  return std::chrono::duration<double>(WallClock::now().time_since_epoch()).count();
}

std::optional<std::string> windowTitle(Display* display, Window window) {
  static const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  static const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* data = nullptr;
  for (const auto& [property, kind] : {std::pair{netWmName, utf8}, std::pair<Atom, Atom>{XA_WM_NAME, XA_STRING}}) {
    if (XGetWindowProperty(display, window, property, 0, 1024, False, kind, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
      std::string title(reinterpret_cast<char*>(data), count);
      XFree(data);
      if (type == kind) return title;
    }
  }
  return std::nullopt;
}

// A mapped window with that title, searched depth first below `root`.
std::optional<Window> findWindow(Display* display, Window root, const std::string& title) {
  Window parent, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, root, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<Window> found;
  for (unsigned int i = 0; i < count && !found; ++i) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, children[i], &attributes) || attributes.map_state != IsViewable) continue;
    if (windowTitle(display, children[i]) == title) {
      found = children[i];
    } else {
      found = findWindow(display, children[i], title);
    }
  }
  if (children) XFree(children);
  return found;
}

struct Watched {
  std::string title;
  Window window = 0;
  Damage damage = 0;
  std::vector<double> repaints;  // wall-clock seconds
};

void printRow(const Watched& w) {
  std::vector<double> phases;
  int twice = 0;
  long skipped = 0;
  for (size_t i = 0; i < w.repaints.size(); ++i) {
    const double t = w.repaints[i];
    phases.push_back(1000.0 * (t - std::floor(t)));
    if (i == 0) continue;
    const long second = static_cast<long>(std::floor(t));
    const long previous = static_cast<long>(std::floor(w.repaints[i - 1]));
    if (second == previous) ++twice;
    if (second > previous + 1) skipped += second - previous - 1;
  }
  std::sort(phases.begin(), phases.end());
  if (phases.empty()) {
    std::printf("| %8d | %21s | %8s | %5d | %7d | %s\n", 0, "-", "-", 0, 0, w.title.c_str());
    return;
  }
  const double median = phases.size() % 2 ? phases[phases.size() / 2]
                                          : (phases[phases.size() / 2 - 1] + phases[phases.size() / 2]) / 2;
  std::printf("| %8zu | %6.0f – %6.0f ms | %5.0f ms | %5d | %7ld | %s\n", w.repaints.size(), phases.front(),
              phases.back(), median, twice, skipped, w.title.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: face_phase SECONDS TITLE [TITLE ...]\n");
    return 2;
  }
  const double seconds = std::atof(argv[1]);
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "face_phase: cannot open the display\n");
    return 1;
  }
  int damageEvent, damageError;
  if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
    std::fprintf(stderr, "face_phase: the X server has no DAMAGE extension\n");
    return 1;
  }

  std::vector<Watched> watched;
  for (int i = 2; i < argc; ++i) watched.push_back(Watched{argv[i], 0, 0, {}});
  const double waitUntil = wallSeconds() + 20;
  for (Watched& w : watched) {
    while (!w.window && wallSeconds() < waitUntil) {
      if (auto found = findWindow(display, DefaultRootWindow(display), w.title)) {
        w.window = *found;
      } else {
        poll(nullptr, 0, 100);
      }
    }
    if (!w.window) {
      std::fprintf(stderr, "face_phase: no window \"%s\"\n", w.title.c_str());
      return 1;
    }
    w.damage = XDamageCreate(display, w.window, XDamageReportNonEmpty);
  }
  // What a window holds when the watch starts is reported at once; that is
  // no repaint.
  XSync(display, False);
  while (XPending(display)) {
    XEvent event;
    XNextEvent(display, &event);
  }
  for (Watched& w : watched) XDamageSubtract(display, w.damage, None, None);

  const double end = wallSeconds() + seconds;
  pollfd connection{ConnectionNumber(display), POLLIN, 0};
  while (wallSeconds() < end) {
    if (!XPending(display)) {
      poll(&connection, 1, static_cast<int>(std::max(1.0, 1000 * (end - wallSeconds()))));
      continue;
    }
    XEvent event;
    XNextEvent(display, &event);
    const double now = wallSeconds();
    if (event.type != damageEvent + XDamageNotify) continue;
    const auto& notify = reinterpret_cast<const XDamageNotifyEvent&>(event);
    for (Watched& w : watched) {
      if (w.damage != notify.damage) continue;
      XDamageSubtract(display, w.damage, None, None);
      if (w.repaints.empty() || now - w.repaints.back() > kOneRepaintSeconds) w.repaints.push_back(now);
    }
  }

  std::printf("%.0f s, wall clock of the measuring process:\n", seconds);
  std::printf("| %8s | %21s | %8s | %5s | %7s | %s\n", "repaints", "past the second", "median", "twice",
              "skipped", "window");
  for (const Watched& w : watched) printRow(w);
  XCloseDisplay(display);
  return 0;
}
