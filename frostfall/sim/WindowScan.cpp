/*
 * Rebuilds the marker map from a tree of windows. The caller's vector is resized and cleared, then
 * a scanner that lives for one call walks the tree depth first and writes surface markers straight
 * into that vector. All of them go through one clipping routine, so window rectangles may reach
 * past the map.
 */
#include "sim/WindowScan.h"

#include <algorithm>

#include "sim/Markers.h"

namespace langyu::frostfall {
namespace {

class Scan {
 public:
  // The limits are whole pixels, rounded down: 60 percent of a width of 1366 is 819.6 and gives
  // 819, so a window 818 wide can be marked whole and one 819 wide can't.
  Scan(std::vector<std::uint8_t>& markers, int width, int height, int widthPercent, int heightPercent)
      : markers_(markers),
        width_(width),
        height_(height),
        widthLimit_(static_cast<int>(width * widthPercent * 0.01)),
        heightLimit_(static_cast<int>(height * heightPercent * 0.01)) {}

  void visitAll(const std::vector<ScanWindow>& windows) {
    for (const ScanWindow& window : windows) visit(window);
  }

 private:
  void visit(const ScanWindow& window) {
    if (!window.visible || window.minimised) return;
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    if (w == width_ && h == height_) {
      visitAll(window.children);
      markEdge();
    } else if (w < widthLimit_ && h < heightLimit_) {
      markRect(window.left, window.top, window.right, window.bottom);
    } else {
      visitAll(window.children);
    }
  }

  void markRect(int left, int top, int right, int bottom) {
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y) {
      std::uint8_t* row = markers_.data() + static_cast<std::size_t>(y) * width_;
      // A rectangle wholly to the left of the map has right below left after clipping (-50 and 0,
      // say); the max turns that into an empty range, as std::fill needs a start that isn't past
      // its end.
      std::fill(row + left, row + std::max(left, right), marker::kSurface);
    }
  }

  void markEdge() {
    markRect(0, 0, width_, 1);
    markRect(0, height_ - 1, width_, height_);
    markRect(0, 0, 1, height_);
    markRect(width_ - 1, 0, width_, height_);
  }

  std::vector<std::uint8_t>& markers_;
  int width_;
  int height_;
  int widthLimit_;
  int heightLimit_;
};

}  // namespace

void scanWindows(std::vector<std::uint8_t>& markers, int width, int height, int widthPercent, int heightPercent,
                 const std::vector<ScanWindow>& windows) {
  markers.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
                 marker::kFree);
  Scan(markers, width, height, widthPercent, heightPercent).visitAll(windows);
}

}  // namespace langyu::frostfall
