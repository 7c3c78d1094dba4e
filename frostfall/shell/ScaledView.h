#pragma once
// Shows a scene's frame in a window of another size (a preview, or a host
// window smaller than the desktop): each window pixel shows the frame pixel
// under its centre. Only the window pixels that the frame's changed
// rectangles reach are recomputed.

#include <vector>

#include "sim/PixelTypes.h"

namespace langyu::frostfall {

class ScaledView {
 public:
  ScaledView(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight);

  // Recomputes the window pixels reached by `changed` (or all of them) and
  // returns the window rectangles it wrote.
  std::vector<PixelRect> update(const PixelView& scene, const PixelView& window, const std::vector<PixelRect>& changed,
                                bool whole) const;

 private:
  PixelRect toWindow(const PixelRect& sceneRect) const;

  int sceneWidth_, sceneHeight_, windowWidth_, windowHeight_;
  std::vector<int> sourceColumn_;  // per window column
  std::vector<int> sourceRow_;     // per window row
};

}  // namespace langyu::frostfall
