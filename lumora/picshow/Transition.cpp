/*
 * Wraps a style's drawing, which is made only for a non-empty picture pair of equal size, and
 * clamps the progress passed on to it.
 */
#include "picshow/Transition.h"

#include <algorithm>

#include "picshow/TransitionStyles.h"

namespace langyu::lumora {

Transition::Transition(const pixels::Raster& from, const pixels::Raster& to, int style)
    : style_(style),
      width_(from.width()),
      height_(from.height()),
      drawing_(from.empty() || to.width() != width_ || to.height() != height_ ? nullptr
                                                                               : makeStyleDrawing(style, from, to)) {}

const std::vector<pixels::PixelRect>& Transition::drawFrame(int percent, pixels::PixelView frame) {
  changes_.clear();
  percent = std::clamp(percent, 0, 100);
  const bool fits = frame.width == width_ && frame.height == height_;
  // percent_ starts at 0, so a first call at 0 draws nothing: the frame already holds the old
  // picture.
  if (drawing_ && fits && percent != percent_) drawing_->draw(percent, frame, changes_);
  percent_ = percent;
  return changes_.rects();
}

}  // namespace langyu::lumora
