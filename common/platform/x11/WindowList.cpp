#include "platform/x11/WindowList.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/XlibAccess.h"

namespace langyu::platform {
namespace {

constexpr int kMaxDepth = 32;  // guards against pathological nesting

int ignoreXError(Display*, XErrorEvent*) { return 0; }

// X errors during the scan (a window destroyed under our feet) are expected;
// the failing request returns a failure status and the window is skipped.
class XErrorsIgnored {
 public:
  explicit XErrorsIgnored(Display* display) : display_(display) {
    XSync(display_, False);
    previous_ = XSetErrorHandler(ignoreXError);
  }
  ~XErrorsIgnored() {
    XSync(display_, False);  // deliver late errors while ours is still installed
    XSetErrorHandler(previous_);
  }
  XErrorsIgnored(const XErrorsIgnored&) = delete;
  XErrorsIgnored& operator=(const XErrorsIgnored&) = delete;

 private:
  Display* display_;
  int (*previous_)(Display*, XErrorEvent*);
};

struct Atoms {
  Atom wmState, netClientListStacking, netWmState, netWmStateHidden, netWmName, utf8String, netFrameExtents,
      netWmWindowType;
  struct TypeAtom {
    Atom atom;
    ScreenWindowType type;
  };
  std::vector<TypeAtom> types;

  explicit Atoms(Display* d) {
    const auto intern = [d](const char* name) { return XInternAtom(d, name, False); };
    wmState = intern("WM_STATE");
    netClientListStacking = intern("_NET_CLIENT_LIST_STACKING");
    netWmState = intern("_NET_WM_STATE");
    netWmStateHidden = intern("_NET_WM_STATE_HIDDEN");
    netWmName = intern("_NET_WM_NAME");
    utf8String = intern("UTF8_STRING");
    netFrameExtents = intern("_NET_FRAME_EXTENTS");
    netWmWindowType = intern("_NET_WM_WINDOW_TYPE");
    const std::pair<const char*, ScreenWindowType> names[] = {
        {"_NET_WM_WINDOW_TYPE_NORMAL", ScreenWindowType::Normal},
        {"_NET_WM_WINDOW_TYPE_DESKTOP", ScreenWindowType::Desktop},
        {"_NET_WM_WINDOW_TYPE_DOCK", ScreenWindowType::Dock},
        {"_NET_WM_WINDOW_TYPE_TOOLBAR", ScreenWindowType::Toolbar},
        {"_NET_WM_WINDOW_TYPE_MENU", ScreenWindowType::Menu},
        {"_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", ScreenWindowType::Menu},
        {"_NET_WM_WINDOW_TYPE_POPUP_MENU", ScreenWindowType::Menu},
        {"_NET_WM_WINDOW_TYPE_UTILITY", ScreenWindowType::Utility},
        {"_NET_WM_WINDOW_TYPE_SPLASH", ScreenWindowType::Splash},
        {"_NET_WM_WINDOW_TYPE_DIALOG", ScreenWindowType::Dialog},
        {"_NET_WM_WINDOW_TYPE_NOTIFICATION", ScreenWindowType::Notification},
    };
    for (const auto& [name, type] : names) types.push_back({intern(name), type});
  }
};

bool hasWmState(Display* d, Window w, const Atoms& atoms) {
  return !windowProperty<unsigned long>(d, w, atoms.wmState, atoms.wmState, 2).empty();
}

std::vector<Window> childrenTopmostFirst(Display* d, Window w) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  std::vector<Window> out;
  if (!XQueryTree(d, w, &root, &parent, &children, &count)) return out;
  for (unsigned int i = count; i > 0; --i) out.push_back(children[i - 1]);  // X lists bottom to top
  if (children) XFree(children);
  return out;
}

// The client inside a window manager's frame: the topmost descendant with WM_STATE.
std::optional<Window> clientInside(Display* d, Window frame, const Atoms& atoms, int depth = 0) {
  if (depth > kMaxDepth) return std::nullopt;
  for (Window child : childrenTopmostFirst(d, frame)) {
    if (hasWmState(d, child, atoms)) return child;
  }
  for (Window child : childrenTopmostFirst(d, frame)) {
    if (auto client = clientInside(d, child, atoms, depth + 1)) return client;
  }
  return std::nullopt;
}

std::string titleOf(Display* d, Window w, const Atoms& atoms) {
  const std::vector<char> utf8 = windowProperty<char>(d, w, atoms.netWmName, atoms.utf8String);
  if (!utf8.empty()) return std::string(utf8.begin(), utf8.end());
  const std::vector<char> plain = windowProperty<char>(d, w, XA_WM_NAME, AnyPropertyType);
  return std::string(plain.begin(), plain.end());
}

bool isMinimised(Display* d, Window w, const Atoms& atoms) {
  const auto state = windowProperty<unsigned long>(d, w, atoms.wmState, atoms.wmState, 2);
  if (!state.empty() && state.front() == IconicState) return true;
  const auto netState = windowProperty<Atom>(d, w, atoms.netWmState, XA_ATOM);
  return std::find(netState.begin(), netState.end(), atoms.netWmStateHidden) != netState.end();
}

ScreenWindowType typeOf(Display* d, Window w, const Atoms& atoms) {
  const auto types = windowProperty<Atom>(d, w, atoms.netWmWindowType, XA_ATOM);
  if (types.empty()) return ScreenWindowType::Normal;
  for (Atom t : types) {
    for (const auto& known : atoms.types) {
      if (known.atom == t) return known.type;
    }
  }
  return ScreenWindowType::Other;
}

ScreenRect withFrame(Display* d, Window w, const Atoms& atoms, const ScreenRect& rect) {
  const auto extents = windowProperty<long>(d, w, atoms.netFrameExtents, XA_CARDINAL, 4);
  if (extents.size() != 4) return rect;
  // left, right, top, bottom
  return {rect.x - static_cast<int>(extents[0]), rect.y - static_cast<int>(extents[2]),
          rect.width + static_cast<int>(extents[0] + extents[1]), rect.height + static_cast<int>(extents[2] + extents[3])};
}

// A child window and its children; `originX/Y` is the parent's inside corner
// in root coordinates. Nothing when the window is gone.
std::optional<ScreenWindow> describeChild(Display* d, Window w, int originX, int originY, const Atoms& atoms,
                                          int depth);

std::vector<ScreenWindow> describeChildren(Display* d, Window parent, int originX, int originY, const Atoms& atoms,
                                           int depth) {
  std::vector<ScreenWindow> out;
  if (depth > kMaxDepth) return out;
  for (Window child : childrenTopmostFirst(d, parent)) {
    if (auto info = describeChild(d, child, originX, originY, atoms, depth + 1)) out.push_back(std::move(*info));
  }
  return out;
}

std::optional<ScreenWindow> describeChild(Display* d, Window w, int originX, int originY, const Atoms& atoms,
                                          int depth) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes)) return std::nullopt;
  ScreenWindow info;
  info.id = w;
  info.rect = {originX + attributes.x + attributes.border_width, originY + attributes.y + attributes.border_width,
               attributes.width, attributes.height};
  info.frame = info.rect;
  info.visible = attributes.map_state == IsViewable;
  info.overrideRedirect = attributes.override_redirect;
  info.children = describeChildren(d, w, info.rect.x, info.rect.y, atoms, depth);
  return info;
}

std::optional<ScreenWindow> describeTopLevel(Display* d, Window root, Window w, const Atoms& atoms) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(d, w, &attributes)) return std::nullopt;
  int x = 0, y = 0;
  Window ignored = 0;
  if (!XTranslateCoordinates(d, w, root, 0, 0, &x, &y, &ignored)) return std::nullopt;
  ScreenWindow info;
  info.id = w;
  info.title = titleOf(d, w, atoms);
  info.rect = {x, y, attributes.width, attributes.height};
  info.frame = withFrame(d, w, atoms, info.rect);
  info.visible = attributes.map_state == IsViewable;
  info.minimised = isMinimised(d, w, atoms);
  info.overrideRedirect = attributes.override_redirect;
  info.type = typeOf(d, w, atoms);
  info.children = describeChildren(d, w, x, y, atoms, 0);
  return info;
}

std::vector<Window> topLevelsTopmostFirst(Display* d, Window root, const Atoms& atoms) {
  std::vector<Window> stacking = windowProperty<Window>(d, root, atoms.netClientListStacking, XA_WINDOW, 65536);
  if (!stacking.empty()) {
    std::reverse(stacking.begin(), stacking.end());
    return stacking;
  }
  std::vector<Window> out;
  for (Window child : childrenTopmostFirst(d, root)) {
    if (hasWmState(d, child, atoms)) {
      out.push_back(child);
    } else if (auto client = clientInside(d, child, atoms)) {
      out.push_back(*client);
    } else {
      out.push_back(child);
    }
  }
  return out;
}

}  // namespace

std::vector<ScreenWindow> listScreenWindows(_XDisplay* display) {
  std::vector<ScreenWindow> windows;
  if (!display) return windows;
  XErrorsIgnored guard(display);
  const Atoms atoms(display);
  const Window root = DefaultRootWindow(display);
  for (Window w : topLevelsTopmostFirst(display, root, atoms)) {
    if (auto info = describeTopLevel(display, root, w, atoms)) windows.push_back(std::move(*info));
  }
  return windows;
}

std::optional<std::vector<ScreenWindow>> listScreenWindows(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return std::nullopt;
  std::vector<ScreenWindow> windows = listScreenWindows(display);
  XCloseDisplay(display);
  return windows;
}

}  // namespace langyu::platform
