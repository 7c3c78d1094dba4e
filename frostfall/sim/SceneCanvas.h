#pragma once
// Everything the flakes and crystals draw on and look at: the marker map, the
// working image (what lies under the falling flakes: the desktop, frost and
// settled flakes) and the frame being composed. It also keeps account of the
// pixels that change, so that a frame can be sent to the screen, and brought
// up to date for the next one, rectangle by rectangle:
// - changed(): where this frame differs from the previous one. A flake that
//   falls on is mostly one rectangle around where it was and where it is:
//   the two overlap, and one rectangle costs the X server less than two;
// - frame-only areas: where the frame differs from the working image (falling
//   flakes, and frost drawn into the working image after the frame was taken);
//   the next frame starts by copying these back from the working image.

#include <cstdint>
#include <vector>

#include "sim/FlakeStamp.h"
#include "sim/PixelTypes.h"

namespace langyu::frostfall {

class SceneCanvas {
 public:
  SceneCanvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && x < width_ && y >= 0 && y < height_; }

  std::vector<std::uint8_t>& markers() { return markers_; }
  const std::vector<std::uint8_t>& markers() const { return markers_; }
  std::uint8_t marker(int x, int y) const { return markers_[index(x, y)]; }
  void setMarker(int x, int y, std::uint8_t value) { markers_[index(x, y)] = value; }
  // Sets every marker of the rectangle, clipped to the map.
  void fillMarkers(const PixelRect& rect, std::uint8_t value);

  Raster& working() { return working_; }
  const Raster& working() const { return working_; }

  // 0xAARRGGBB; the alpha byte is kept at 0xFF.
  void setFlakeColour(std::uint32_t argb) { flakeColour_ = argb; }

  // Starts a frame on `frame` (width x height). With `full`, the whole
  // working image is copied into it; otherwise `frame` must still hold the
  // previous frame, and only what differs from the working image is copied.
  void beginFrame(PixelView frame, bool full);
  const PixelView& frame() const { return frame_; }

  // Into the frame; `flake` tells the flakes of a scene apart, and they are
  // drawn in its order every frame.
  void drawFallingFlake(int x, int y, int size, std::uint32_t flake);
  // Draws a settling flake into the frame and the working image and marks
  // `block` as settled snow. When all of that is there already (snow that
  // has reached the top keeps settling on itself), nothing changes and
  // nothing is drawn.
  void settleFlake(int x, int y, int size, const PixelRect& block);

  // A pixel of the working image changed by frost; shows from the next frame.
  void noteWorkingChange(const PixelRect& rect) { workingChanges_.push_back(rect); }

  const std::vector<PixelRect>& changed() const { return changed_; }
  bool changedWhole() const { return changedWhole_; }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  // The stamp's rectangle at (x, y), clipped to the map; fills it with the flake colour.
  PixelRect stamp(const PixelView& target, int x, int y, int size);
  // True when the working image is flake-coloured under the stamp and the
  // block is all settled snow. The frame then shows the flake colour there
  // too: within a step it differs from the working image only where flakes
  // were drawn.
  bool alreadySettled(int x, int y, int size, const PixelRect& block) const;

  int width_;
  int height_;
  std::vector<std::uint8_t> markers_;
  Raster working_;
  PixelView frame_;
  std::uint32_t flakeColour_ = 0xFFFFFFFFu;
  mutable FlakeStamps stamps_;  // made on first use
  mutable std::vector<std::uint8_t> settledRow_;   // a row of settled markers
  mutable std::vector<std::uint32_t> colourRow_;   // a row of the flake colour
  // The frame-only areas: the falling flakes drawn (and which flake drew
  // each), and the working image's changes since the frame was taken.
  std::vector<PixelRect> drawn_;
  std::vector<std::uint32_t> drawnBy_;
  std::vector<PixelRect> workingChanges_;
  // Which flake drew each of the previous frame's falling flakes; their
  // rectangles begin changed_. The next one a flake may extend is at previousNext_.
  std::vector<std::uint32_t> previousBy_;
  std::size_t previousNext_ = 0;
  std::vector<PixelRect> changed_;
  bool changedWhole_ = false;
};

}  // namespace langyu::frostfall
