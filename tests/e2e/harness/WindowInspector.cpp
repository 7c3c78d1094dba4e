/*
 * Reads window state from the X server over the display's open connection and turns it into
 * WindowInfo records. windows() walks the root window's children from the bottom up, resolves each
 * to the program's own window and has describe() fill the record. The find functions, isAbove()
 * and waitUntilPlaced() filter or compare such snapshots, while hasKeyboardFocus() asks the server
 * directly. Every call takes a fresh snapshot, so a record may be out of date as soon as it is
 * returned.
 */
#include "WindowInspector.h"

#include "testsupport/VirtualDisplay.h"
#include "testsupport/Wait.h"

// Xlib after Qt: its macros (Bool, Status) break Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/shape.h>

#include <algorithm>
#include <chrono>

namespace langyu::e2e {
namespace {

// Windows can vanish while they are inspected; such errors are not failures.
int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Xlib's default handler ends the process on a protocol error, so the harness would die with a
// window that closes at the wrong moment. The handler is process-wide, not per display; guards
// must therefore end in the reverse order of their creation, which scopes ensure.
class ErrorGuard {
 public:
  ErrorGuard() : previous_(XSetErrorHandler(ignoreXErrors)) {}
  ~ErrorGuard() { XSetErrorHandler(previous_); }

 private:
  int (*previous_)(Display*, XErrorEvent*);
};

// A missing property, another type or another format gives an empty vector. The limit of 1024
// counts 32-bit units, so at most 1024 values come back.
std::vector<unsigned long> cardinals(Display* dpy, Window w, const char* property, Atom type) {
  Atom actual;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::vector<unsigned long> values;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, property, False), 0, 1024, False, type, &actual, &format, &count,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib returns format 32 items as an array of long, 8 bytes each on 64-bit Linux; reading them
    // as 32-bit integers would split every value in two.
    const auto* longs = reinterpret_cast<unsigned long*>(data);
    values.assign(longs, longs + count);
  }
  if (data) XFree(data);
  return values;
}

// The UTF-8 name comes first; the older WM_NAME is asked only when that is missing or empty. The
// 1024 units of 32 bits allow 4096 bytes of title.
std::string title(Display* dpy, Window w) {
  Atom actual;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  std::string result;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(dpy, "UTF8_STRING", False), &actual, &format, &count, &after,
                         &data) == Success &&
      data) {
    result.assign(reinterpret_cast<char*>(data), count);
  }
  if (data) XFree(data);
  if (result.empty()) {
    char* name = nullptr;
    if (XFetchName(dpy, w, &name) && name) {
      result = name;
      XFree(name);
    }
  }
  return result;
}

// The server gives rectangles relative to the window, so `origin` moves them to root coordinates:
// a rectangle at 5,5 in a window at 100,40 lands at 105,45.
QRegion shapeOf(Display* dpy, Window w, int kind, const QPoint& origin) {
  int count = 0, ordering = 0;
  XRectangle* rects = XShapeGetRectangles(dpy, w, kind, &count, &ordering);
  QRegion region;
  for (int i = 0; i < count; ++i) {
    region += QRect(origin.x() + rects[i].x, origin.y() + rects[i].y, rects[i].width, rects[i].height);
  }
  if (rects) XFree(rects);
  return region;
}

// The program's window inside a top-level window: the window itself on a bare
// display, or the one the window manager marked with WM_STATE inside its frame.
Window clientOf(Display* dpy, Window topLevel) {
  const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
  std::vector<Window> queue{topLevel};
  // A breadth-first search by index, because the insert below may reallocate the queue and would
  // invalidate iterators.
  for (std::size_t next = 0; next < queue.size(); ++next) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // A read of length zero fetches no data but still reports the type, which stays None when the
    // property is absent. That is enough to test for the mark.
    XGetWindowProperty(dpy, queue[next], wmState, 0, 0, False, AnyPropertyType, &actual, &format, &count, &after,
                       &data);
    if (data) XFree(data);
    if (actual != None) return queue[next];
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    if (XQueryTree(dpy, queue[next], &root, &parent, &children, &n)) queue.insert(queue.end(), children, children + n);
    if (children) XFree(children);
  }
  return topLevel;
}

// The position in the attributes is relative to the parent, which is a frame under a window
// manager; translating the window's 0,0 gives root coordinates instead. A window that has vanished
// yields an empty rectangle.
QRect rootRectangle(Display* dpy, Window w) {
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(dpy, w, &attributes)) return {};
  int x = 0, y = 0;
  Window child;
  XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &x, &y, &child);
  return QRect(x, y, attributes.width, attributes.height);
}

}  // namespace

// Installs no error guard of its own, so the caller must hold one, as windows() does. When the
// window is already gone, the record carries the id, whatever title was read, and defaults.
WindowInfo WindowInspector::describe(unsigned long w) const {
  Display* dpy = display_.connection();
  WindowInfo info;
  info.id = w;
  info.title = title(dpy, w);
  XWindowAttributes attributes{};
  if (!XGetWindowAttributes(dpy, w, &attributes)) return info;
  info.geometry = rootRectangle(dpy, w);
  // Holds for a window without a frame; windows() replaces it with the rectangle of the top-level
  // window.
  info.frameGeometry = info.geometry;
  // IsViewable also requires every ancestor to be mapped, so a program window inside an unmapped
  // frame counts as not mapped.
  info.mapped = attributes.map_state == IsViewable;
  info.shape = shapeOf(dpy, w, ShapeBounding, info.geometry.topLeft());
  info.inputTransparent = shapeOf(dpy, w, ShapeInput, info.geometry.topLeft()).isEmpty();
  if (const auto pid = cardinals(dpy, w, "_NET_WM_PID", XA_CARDINAL); !pid.empty()) info.pid = static_cast<long>(pid[0]);
  if (const auto opacity = cardinals(dpy, w, "_NET_WM_WINDOW_OPACITY", XA_CARDINAL); !opacity.empty()) {
    // The property scales 0 to 0xFFFFFFFF onto 0 to 1, so 0x7FFFFFFF reads as about 0.5. The mask
    // keeps the 32 bits that belong to the property, whatever the upper half of a 64-bit long
    // holds.
    info.opacity = static_cast<double>(opacity[0] & 0xFFFFFFFFul) / 0xFFFFFFFFul;
  }
  const Atom above = XInternAtom(dpy, "_NET_WM_STATE_ABOVE", False);
  const Atom skipTaskbar = XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False);
  const Atom skipPager = XInternAtom(dpy, "_NET_WM_STATE_SKIP_PAGER", False);
  for (const auto state : cardinals(dpy, w, "_NET_WM_STATE", XA_ATOM)) {
    if (state == above) info.stayOnTop = true;
    if (state == skipTaskbar) info.skipTaskbar = true;
    if (state == skipPager) info.skipPager = true;
  }
  Window owner = None;
  if (XGetTransientForHint(dpy, w, &owner)) info.transientFor = owner;
  return info;
}

std::vector<WindowInfo> WindowInspector::windows() const {
  Display* dpy = display_.connection();
  ErrorGuard guard;
  XSync(dpy, False);
  Window root, parent, *children = nullptr;
  unsigned int count = 0;
  std::vector<WindowInfo> result;
  if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &count)) return result;
  // XQueryTree lists children from the bottom of the stack up. Keep that order in the result,
  // since findMapped() and isAbove() depend on it.
  for (unsigned int i = 0; i < count; ++i) {
    WindowInfo info = describe(clientOf(dpy, children[i]));
    info.frameGeometry = rootRectangle(dpy, children[i]);
    if (!info.title.empty()) result.push_back(std::move(info));
  }
  if (children) XFree(children);
  // Makes outstanding errors arrive while the guard is still installed; otherwise they could reach
  // the previous handler later.
  XSync(dpy, False);
  return result;
}

// Takes the lowest match in the stack, mapped or not; findMapped() is the stricter search.
std::optional<WindowInfo> WindowInspector::findByTitle(const std::string& wanted) const {
  for (auto& info : windows()) {
    if (info.title == wanted) return info;
  }
  return std::nullopt;
}

std::optional<WindowInfo> WindowInspector::findMapped(const std::string& title, long pid) const {
  std::optional<WindowInfo> found;
  for (auto& info : windows()) {
    // No early exit: a later match lies higher in the stack and replaces the earlier one.
    if (info.title == title && info.mapped && (pid == 0 || info.pid == pid)) found = info;
  }
  return found;
}

// Both ids must be those of program windows, as in WindowInfo::id, not of frames. Untitled windows
// are absent from the snapshot and so count as missing.
bool WindowInspector::isAbove(unsigned long upper, unsigned long lower) const {
  const auto stack = windows();
  const auto at = [&](unsigned long id) {
    return std::find_if(stack.begin(), stack.end(), [&](const WindowInfo& w) { return w.id == id; });
  };
  const auto u = at(upper);
  const auto l = at(lower);
  // Both iterators point into the same snapshot, so the greater one is nearer the top; a window is
  // not above itself.
  return u != stack.end() && l != stack.end() && u > l;
}

bool WindowInspector::hasKeyboardFocus(unsigned long window) const {
  Display* dpy = display_.connection();
  ErrorGuard guard;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(dpy, &focus, &revert);
  const Window root = DefaultRootWindow(dpy);
  // Climbs from the focused window through its parents, because the focus may sit on a child of
  // `window`. None and PointerRoot are special values rather than windows and cannot be queried.
  while (focus != None && focus != PointerRoot && focus != root) {
    if (focus == window) return true;
    Window rootReturn, parent = None, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(dpy, focus, &rootReturn, &parent, &children, &count)) return false;
    if (children) XFree(children);
    focus = parent;
  }
  return false;
}

std::vector<WindowInfo> WindowInspector::findByPid(long pid) const {
  std::vector<WindowInfo> result;
  for (auto& info : windows()) {
    if (info.pid == pid) result.push_back(std::move(info));
  }
  return result;
}

std::optional<WindowInfo> WindowInspector::waitUntilPlaced(const std::string& title) const {
  constexpr auto kStill = std::chrono::milliseconds(250);
  std::optional<WindowInfo> last;
  auto since = std::chrono::steady_clock::now();
  const bool placed = langyu::testing::waitUntil([&] {
    const std::optional<WindowInfo> now = findMapped(title);
    const auto time = std::chrono::steady_clock::now();
    // The clock restarts while the window is missing, when it first appears and whenever either
    // rectangle changes. A window that appears at 0 ms and is moved at 100 ms is accepted at 350
    // ms at the earliest.
    if (!now || !last || now->frameGeometry != last->frameGeometry || now->geometry != last->geometry) since = time;
    last = now;
    return now && time - since >= kStill;
  });
  return placed ? last : std::nullopt;
}

}  // namespace langyu::e2e
