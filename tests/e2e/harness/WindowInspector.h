#pragma once
// Reads what a user would see of the top-level windows on a virtual display:
// title, position and size, mapped state, shape, opacity, stay-on-top state.

#include <QRect>
#include <QRegion>

#include <optional>
#include <string>
#include <vector>

namespace langyu::e2e {

class VirtualDisplay;

struct WindowInfo {
  unsigned long id = 0;
  std::string title;
  long pid = 0;
  QRect geometry;                  // in root coordinates
  bool mapped = false;
  QRegion shape;                   // bounding shape in root coordinates
  std::optional<double> opacity;   // _NET_WM_WINDOW_OPACITY as 0..1; none means opaque
  bool stayOnTop = false;          // _NET_WM_STATE_ABOVE
  bool skipTaskbar = false;        // _NET_WM_STATE_SKIP_TASKBAR
  bool inputTransparent = false;   // empty input shape: clicks pass through
};

class WindowInspector {
 public:
  explicit WindowInspector(const VirtualDisplay& display) : display_(display) {}

  // Top-level windows with a title, from the bottom of the stack up.
  std::vector<WindowInfo> windows() const;
  std::optional<WindowInfo> findByTitle(const std::string& title) const;
  std::vector<WindowInfo> findByPid(long pid) const;

 private:
  WindowInfo describe(unsigned long window) const;

  const VirtualDisplay& display_;
};

}  // namespace langyu::e2e
