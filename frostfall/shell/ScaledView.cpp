/*
 * Scales by nearest pixel with two lookup tables, built once for a fixed pair of sizes. update()
 * maps the changed scene rectangles through toWindow() and copies the pixels the tables name, so
 * the views passed in must cover the sizes given to the constructor; another size needs a new
 * object.
 */
#include "shell/ScaledView.h"

#include <algorithm>
#include <cstdint>

namespace langyu::frostfall {
namespace {

std::vector<int> sourceIndices(int source, int target) {
  std::vector<int> out(static_cast<std::size_t>(std::max(target, 0)));
  for (int i = 0; i < target; ++i) {
    // The centre of target pixel i, (i + 0.5) * source / target, in whole numbers: 10 source
    // pixels on 4 give 1, 3, 6 and 8. 64 bits keep the product from overflowing.
    const std::int64_t s = (2 * static_cast<std::int64_t>(i) + 1) * source / (2 * static_cast<std::int64_t>(target));
    out[static_cast<std::size_t>(i)] = static_cast<int>(std::min<std::int64_t>(s, source - 1));
  }
  return out;
}

}  // namespace

// A scene side is at least 1 because toWindow() divides by it.
ScaledView::ScaledView(int sceneWidth, int sceneHeight, int windowWidth, int windowHeight)
    : sceneWidth_(std::max(sceneWidth, 1)),
      sceneHeight_(std::max(sceneHeight, 1)),
      windowWidth_(std::max(windowWidth, 0)),
      windowHeight_(std::max(windowHeight, 0)),
      sourceColumn_(sourceIndices(sceneWidth_, windowWidth_)),
      sourceRow_(sourceIndices(sceneHeight_, windowHeight_)) {}

PixelRect ScaledView::toWindow(const PixelRect& r) const {
  // Near edges round down and far edges up, so partly covered window pixels are included: with 10
  // scene columns on 4, scene edges 3 and 5 become 1 and 2.
  const auto down = [](std::int64_t v, int to, int from) { return static_cast<int>(v * to / from); };
  const auto up = [](std::int64_t v, int to, int from) { return static_cast<int>((v * to + from - 1) / from); };
  const int x0 = down(r.x, windowWidth_, sceneWidth_), y0 = down(r.y, windowHeight_, sceneHeight_);
  const int x1 = up(r.right(), windowWidth_, sceneWidth_), y1 = up(r.bottom(), windowHeight_, sceneHeight_);
  return PixelRect{x0, y0, x1 - x0, y1 - y0}.clippedTo(windowWidth_, windowHeight_);
}

std::vector<PixelRect> ScaledView::update(const PixelView& scene, const PixelView& window,
                                          const std::vector<PixelRect>& changed, bool whole) const {
  std::vector<PixelRect> written;
  if (whole) {
    written.push_back({0, 0, windowWidth_, windowHeight_});
  } else {
    written.reserve(changed.size());
    for (const PixelRect& r : changed) {
      const PixelRect w = toWindow(r);
      if (!w.empty()) written.push_back(w);
    }
  }
  for (const PixelRect& r : written) {
    for (int y = r.y; y < r.bottom(); ++y) {
      const std::uint32_t* source = scene.row(sourceRow_[static_cast<std::size_t>(y)]);
      std::uint32_t* target = window.row(y);
      for (int x = r.x; x < r.right(); ++x) target[x] = source[sourceColumn_[static_cast<std::size_t>(x)]];
    }
  }
  return written;
}

}  // namespace langyu::frostfall
