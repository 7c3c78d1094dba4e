#include "sim/SceneCanvas.h"

#include <algorithm>
#include <cstring>

#include "sim/Markers.h"

namespace langyu::frostfall {
namespace {

// A flake's place in the previous and in this frame become one changed
// rectangle when their rows overlap or touch and at most this many columns
// lie between them: a few unchanged pixels in the same rows cost the X server
// less than another rectangle. (A strong wind can carry a large flake far
// sideways in one frame; its two places then stay two rectangles.)
constexpr int kUniteAcross = 16;

bool worthUniting(const PixelRect& a, const PixelRect& b) {
  return b.y <= a.bottom() && a.y <= b.bottom() && b.x <= a.right() + kUniteAcross && a.x <= b.right() + kUniteAcross;
}

}  // namespace

SceneCanvas::SceneCanvas(int width, int height)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      markers_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), marker::kFree),
      working_(width_, height_) {}

void SceneCanvas::fillMarkers(const PixelRect& rect, std::uint8_t value) {
  const PixelRect r = rect.clippedTo(width_, height_);
  for (int y = r.y; y < r.bottom(); ++y) {
    std::uint8_t* row = markers_.data() + index(0, y);
    std::fill(row + r.x, row + r.right(), value);
  }
}

void SceneCanvas::beginFrame(PixelView frame, bool full) {
  frame_ = frame;
  changed_.clear();
  previousBy_.clear();
  previousNext_ = 0;
  changedWhole_ = full;
  if (full) {
    copyRect(working_.row(0), working_.width(), frame_.pixels, frame_.stride, {0, 0, width_, height_});
  } else {
    for (const PixelRect& rect : drawn_) copyRect(working_.row(0), working_.width(), frame_.pixels, frame_.stride, rect);
    for (const PixelRect& rect : workingChanges_) {
      copyRect(working_.row(0), working_.width(), frame_.pixels, frame_.stride, rect);
    }
    changed_.swap(drawn_);
    changed_.insert(changed_.end(), workingChanges_.begin(), workingChanges_.end());
    previousBy_.swap(drawnBy_);
  }
  drawn_.clear();
  drawnBy_.clear();
  workingChanges_.clear();
}

PixelRect SceneCanvas::stamp(const PixelView& target, int x, int y, int size) {
  const FlakeStamp& shape = stamps_.forSize(size);
  const PixelRect bounds = PixelRect{x + shape.bounds().x, y + shape.bounds().y, shape.bounds().width,
                                     shape.bounds().height}
                               .clippedTo(width_, height_);
  if (bounds.empty()) return bounds;
  for (const StampSpan& span : shape.spans()) {
    const int row = y + span.dy;
    if (row < 0 || row >= height_) continue;
    const int from = std::max(x + span.dxFrom, 0);
    const int to = std::min(x + span.dxTo, width_);
    if (from < to) std::fill(target.row(row) + from, target.row(row) + to, flakeColour_);
  }
  return bounds;
}

void SceneCanvas::drawFallingFlake(int x, int y, int size, std::uint32_t flake) {
  const PixelRect drawn = stamp(frame_, x, y, size);
  if (drawn.empty()) return;
  drawn_.push_back(drawn);
  drawnBy_.push_back(flake);
  // Flakes draw in their order, so the previous frame's drawing of this one,
  // if there was one, is the next not yet passed.
  while (previousNext_ < previousBy_.size() && previousBy_[previousNext_] < flake) ++previousNext_;
  if (previousNext_ < previousBy_.size() && previousBy_[previousNext_] == flake &&
      worthUniting(changed_[previousNext_], drawn)) {
    changed_[previousNext_] = changed_[previousNext_].united(drawn);
    ++previousNext_;
  } else {
    changed_.push_back(drawn);
  }
}

bool SceneCanvas::alreadySettled(int x, int y, int size, const PixelRect& block) const {
  // Whole rows are compared against rows of settled markers and of the flake
  // colour: a full screen of snow makes every waiting flake ask this.
  if (settledRow_.empty()) settledRow_.assign(static_cast<std::size_t>(width_), marker::kSettled);
  if (colourRow_.empty() || colourRow_.front() != flakeColour_) {
    colourRow_.assign(static_cast<std::size_t>(width_), flakeColour_);
  }
  const PixelRect marked = block.clippedTo(width_, height_);
  for (int row = marked.y; row < marked.bottom(); ++row) {
    if (std::memcmp(markers_.data() + index(marked.x, row), settledRow_.data(), static_cast<std::size_t>(marked.width))) {
      return false;
    }
  }
  const FlakeStamp& shape = stamps_.forSize(size);
  for (const StampSpan& span : shape.spans()) {
    const int row = y + span.dy;
    if (row < 0 || row >= height_) continue;
    const int from = std::max(x + span.dxFrom, 0), to = std::min(x + span.dxTo, width_);
    if (from < to && std::memcmp(working_.row(row) + from, colourRow_.data(),
                                 static_cast<std::size_t>(to - from) * sizeof(std::uint32_t))) {
      return false;
    }
  }
  return true;
}

void SceneCanvas::settleFlake(int x, int y, int size, const PixelRect& block) {
  if (alreadySettled(x, y, size, block)) return;
  const PixelRect drawn = stamp(frame_, x, y, size);
  if (!drawn.empty()) {
    stamp(working_.view(), x, y, size);
    changed_.push_back(drawn);
  }
  fillMarkers(block, marker::kSettled);
}

}  // namespace langyu::frostfall
