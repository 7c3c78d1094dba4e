#pragma once
// The windows on the X screen, from the topmost down, as the frost screen saver
// scans them: each with its rectangle in screen coordinates, whether it is
// visible and whether it is minimised, and its child windows in the same order.
//
// Top-level windows are the clients, not the window manager's frames:
// - with a window manager that publishes _NET_CLIENT_LIST_STACKING, that list
//   (read bottom to top, returned top to bottom); override-redirect windows
//   such as menus and tooltips are not in it;
// - otherwise the children of the root window in stacking order, each replaced
//   by the client inside it (the first descendant carrying WM_STATE) when it is
//   a frame; without a window manager every root child counts as it is.
// visible: the window is viewable (mapped, and its ancestors too).
// minimised: WM_STATE is IconicState or _NET_WM_STATE holds _NET_WM_STATE_HIDDEN.
// Windows that vanish during the scan are left out: X errors are caught for
// the scan's duration and never end the program.

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;  // Xlib's Display

namespace langyu::platform {

struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// _NET_WM_WINDOW_TYPE; skipping docks or desktops is up to the caller.
enum class ScreenWindowType { Normal, Desktop, Dock, Toolbar, Menu, Utility, Splash, Dialog, Notification, Other };

struct ScreenWindow {
  unsigned long id = 0;
  std::string title;  // _NET_WM_NAME, else WM_NAME
  ScreenRect rect;    // inside the X border, in root (screen) coordinates
  ScreenRect frame;   // rect grown by _NET_FRAME_EXTENTS (the title bar and borders), else rect
  bool visible = false;
  bool minimised = false;
  bool overrideRedirect = false;
  ScreenWindowType type = ScreenWindowType::Normal;
  std::vector<ScreenWindow> children;  // topmost first; children of children likewise
};

// Scans through an open connection.
std::vector<ScreenWindow> listScreenWindows(_XDisplay* display);

// Opens its own connection to `displayName` (nullptr: $DISPLAY); nothing when
// there is no X display to connect to.
std::optional<std::vector<ScreenWindow>> listScreenWindows(const char* displayName = nullptr);

}  // namespace langyu::platform
