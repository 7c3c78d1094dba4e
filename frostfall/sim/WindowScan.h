#pragma once
// The window scan: marks the rectangles of small windows and the screen's edge
// as frost surface in the marker map.
//
// Windows are visited from the topmost down; a hidden or minimised window is
// skipped with all its children. A window of exactly the scene's size has its
// children visited and then the outermost rows and columns of the map marked;
// a window narrower than the width threshold and lower than the height
// threshold (both strictly) is marked whole, clipped to the map; any other
// window has its children visited. Covered windows are marked all the same.

#include <cstdint>
#include <utility>
#include <vector>

namespace langyu::frostfall {

struct ScanWindow {
  ScanWindow() = default;
  ScanWindow(int l, int t, int r, int b, std::vector<ScanWindow> inside = {})
      : left(l), top(t), right(r), bottom(b), children(std::move(inside)) {}

  int left = 0;  // screen coordinates; right and bottom exclusive
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool visible = true;
  bool minimised = false;
  std::vector<ScanWindow> children;  // topmost first
};

// Clears `markers` (width * height bytes) and marks the surface of `windows`
// (topmost first). The thresholds are percentages of the scene's size.
void scanWindows(std::vector<std::uint8_t>& markers, int width, int height, int widthPercent, int heightPercent,
                 const std::vector<ScanWindow>& windows);

}  // namespace langyu::frostfall
