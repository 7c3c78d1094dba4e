#pragma once
// Reads what a user would see of the top-level windows on a virtual display:
// title, position and size, mapped state, shape, opacity, stay-on-top and
// task-bar states, the window a dialog belongs to, and the stacking order.
// Under a window manager each program window sits in a frame of the manager's;
// the inspector reports the program's window, with the frame's rectangle.

#include <QRect>
#include <QRegion>

#include <optional>
#include <string>
#include <vector>

namespace langyu::testing {
class VirtualDisplay;
}

namespace langyu::e2e {

using langyu::testing::VirtualDisplay;

struct WindowInfo {
  unsigned long id = 0;
  std::string title;
  long pid = 0;
  QRect geometry;                  // in root coordinates
  QRect frameGeometry;             // with the window manager's frame; the same as geometry without one
  bool mapped = false;
  QRegion shape;                   // bounding shape in root coordinates
  std::optional<double> opacity;   // _NET_WM_WINDOW_OPACITY as 0..1; none means opaque
  bool stayOnTop = false;          // _NET_WM_STATE_ABOVE
  bool skipTaskbar = false;        // _NET_WM_STATE_SKIP_TASKBAR
  bool skipPager = false;          // _NET_WM_STATE_SKIP_PAGER
  bool inputTransparent = false;   // empty input shape: clicks pass through
  unsigned long transientFor = 0;  // WM_TRANSIENT_FOR: the window a dialog belongs to
};

class WindowInspector {
 public:
  explicit WindowInspector(const VirtualDisplay& display) : display_(display) {}

  // Top-level windows with a title, from the bottom of the stack up.
  std::vector<WindowInfo> windows() const;
  std::optional<WindowInfo> findByTitle(const std::string& title) const;
  // The topmost mapped window with that title (of process `pid` when not 0).
  // Qt may keep unmapped helper windows under a program's title.
  std::optional<WindowInfo> findMapped(const std::string& title, long pid = 0) const;
  std::vector<WindowInfo> findByPid(long pid) const;
  // The mapped window with that title once it stands still: a window manager
  // may show a window first and place it and fit its frame afterwards.
  // Nothing when that did not happen within the deadline.
  std::optional<WindowInfo> waitUntilPlaced(const std::string& title) const;
  // True when window `upper` is stacked above window `lower`; false when either is missing.
  bool isAbove(unsigned long upper, unsigned long lower) const;
  // True when the keyboard focus is on `window` or inside it.
  bool hasKeyboardFocus(unsigned long window) const;

 private:
  WindowInfo describe(unsigned long window) const;

  const VirtualDisplay& display_;
};

}  // namespace langyu::e2e
