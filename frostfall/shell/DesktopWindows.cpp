/*
 * Converts the screen's window tree into the scan's form, keeping the order from top to bottom.
 * Top-level windows are filtered, while their children are all copied with their visible flag,
 * nested as deep as they come.
 */
#include "shell/DesktopWindows.h"

#include <algorithm>

namespace langyu::frostfall {
namespace {

// The scan window takes edges, not a size: x 10 and width 100 give a right edge of 110.
ScanWindow fromRect(const platform::ScreenRect& r, bool visible, bool minimised) {
  ScanWindow w(r.x, r.y, r.x + r.width, r.y + r.height);
  w.visible = visible;
  w.minimised = minimised;
  return w;
}

void addChildren(ScanWindow& to, const std::vector<platform::ScreenWindow>& children) {
  for (const platform::ScreenWindow& child : children) {
    ScanWindow w = fromRect(child.rect, child.visible, false);
    addChildren(w, child.children);
    to.children.push_back(std::move(w));
  }
}

}  // namespace

std::vector<ScanWindow> scanListFromScreen(const std::vector<platform::ScreenWindow>& topFirst, int desktopWidth,
                                           int desktopHeight, const std::vector<unsigned long>& ownWindows) {
  std::vector<ScanWindow> out;
  for (const platform::ScreenWindow& window : topFirst) {
    if (!window.visible || window.minimised || window.type == platform::ScreenWindowType::Dock) continue;
    if (std::find(ownWindows.begin(), ownWindows.end(), window.id) != ownWindows.end()) continue;
    ScanWindow w = fromRect(window.frame, true, false);
    addChildren(w, window.children);
    out.push_back(std::move(w));
  }
  // Appended last, so it lies below the rest; an empty input still yields this one window.
  out.emplace_back(0, 0, desktopWidth, desktopHeight);
  return out;
}

}  // namespace langyu::frostfall
