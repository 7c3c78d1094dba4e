#pragma once
// The pixels a flake covers: a line from (x, y) to (x + 1, y + 1) drawn with
// a solid pen with rounded ends whose width is the flake's size. A pen of
// width 1 or less is a one-pixel pen and touches only (x, y); a wider pen
// covers every pixel whose centre lies within half the width of the segment
// between the centres of (x, y) and (x + 1, y + 1).

#include <vector>

#include "sim/PixelTypes.h"

namespace langyu::frostfall {

struct StampSpan {
  int dy;      // row offset from the flake
  int dxFrom;  // first column offset
  int dxTo;    // one past the last column offset
};

class FlakeStamp {
 public:
  explicit FlakeStamp(int size);

  const std::vector<StampSpan>& spans() const { return spans_; }
  PixelRect bounds() const { return bounds_; }  // relative to the flake

 private:
  std::vector<StampSpan> spans_;
  PixelRect bounds_;
};

// Stamps by size, made once each.
class FlakeStamps {
 public:
  const FlakeStamp& forSize(int size);

 private:
  std::vector<FlakeStamp> bySize_;  // index size - 1 for sizes 1 and more
};

}  // namespace langyu::frostfall
