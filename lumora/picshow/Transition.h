#pragma once
// One transition of the image show, as plain drawing: given the picture on
// screen, the new picture (already fitted to the screen) and a style, it
// draws the frame for any progress into a frame buffer and says which
// rectangles changed since the frame it drew before, so that only those need
// to reach the screen.
//
// Per-transition work (orders, masks) is done once, when it is made; a frame
// touches only the pixels that change.

#include <memory>
#include <vector>

#include "picshow/StyleDrawing.h"

namespace langyu::lumora {

class Transition {
 public:
  // `from` and `to` have the same size and outlive the transition (pictures
  // of different sizes draw nothing). Their pixels are read only when frames
  // are drawn, so a transition can be made ahead of time and its pictures
  // filled in afterwards.
  Transition(const pixels::Raster& from, const pixels::Raster& to, int style);

  int style() const { return style_; }
  int percent() const { return percent_; }

  // Brings `frame` from what this transition drew last (`from` itself,
  // before the first call) to the frame at `percent`, 0 (the old picture) to
  // 100 (the new one), and returns the rectangles that changed. A frame of
  // another size than `from` is left alone.
  const std::vector<pixels::PixelRect>& drawFrame(int percent, pixels::PixelView frame);

 private:
  int style_;
  int width_;
  int height_;
  int percent_ = 0;
  std::unique_ptr<StyleDrawing> drawing_;
  ChangeCollector changes_;
};

}  // namespace langyu::lumora
