/*
 * Turns a flake size into the rows of pixels its pen covers and keeps the result for each size.
 * One column range per row is enough, because the shape is convex and has no gaps.
 */
#include "sim/FlakeStamp.h"

#include <algorithm>
#include <cmath>

namespace langyu::frostfall {
namespace {

// Squared distance from (px, py) to the segment from (0, 0) to (1, 1).
double squaredDistanceToSegment(double px, double py) {
  const double t = std::clamp((px + py) / 2.0, 0.0, 1.0);
  const double dx = px - t, dy = py - t;
  return dx * dx + dy * dy;
}

}  // namespace

FlakeStamp::FlakeStamp(int size) {
  if (size <= 1) {
    spans_.push_back({0, 0, 1});
    bounds_ = {0, 0, 1, 1};
    return;
  }
  const double radius = size / 2.0;
  const double limit = radius * radius;
  const int reach = static_cast<int>(std::ceil(radius)) + 1;
  for (int dy = -reach; dy <= reach + 1; ++dy) {
    int from = 0, to = 0;
    bool found = false;
    for (int dx = -reach; dx <= reach + 1; ++dx) {
      // For size 2 the limit is 1: in row 0 the offsets -1, 0 and 1 pass and 2 does not, so the
      // span is -1 to 2.
      if (squaredDistanceToSegment(dx, dy) > limit) continue;
      if (!found) from = dx;
      to = dx + 1;
      found = true;
    }
    if (!found) continue;
    spans_.push_back({dy, from, to});
    bounds_ = bounds_.united({from, dy, to - from, 1});
  }
}

const FlakeStamp& FlakeStamps::forSize(int size) {
  // Adding stamps can move the vector's elements, so a returned reference holds only until a call
  // with a larger size.
  const int index = std::max(size, 1) - 1;
  while (static_cast<int>(bySize_.size()) <= index) bySize_.emplace_back(static_cast<int>(bySize_.size()) + 1);
  return bySize_[static_cast<std::size_t>(index)];
}

}  // namespace langyu::frostfall
