/*
 * Fills the working image with one colour and opens the first frame at once, so a test can step a
 * flake right after construction. The canvas draws into the frame beside it, and a test can
 * compare that frame, the working image and the markers.
 */
#pragma once
// A small canvas with its frame, for driving single flakes and crystals.

#include <cstdint>

#include "sim/Markers.h"
#include "sim/PixelTypes.h"
#include "sim/SceneCanvas.h"

namespace langyu::frostfall::testing {

struct SmallScene {
  explicit SmallScene(int width = 40, int height = 40, std::uint32_t desktop = 0xFF204060u)
      : canvas(width, height), frame(width, height) {
    // The background has to be in place before the frame begins, since the frame is built from the
    // working image.
    canvas.working() = Raster(width, height, desktop);
    canvas.beginFrame(frame.view(), true);
  }

  int count(std::uint8_t value) const {
    int n = 0;
    for (std::uint8_t m : canvas.markers()) n += m == value;
    return n;
  }
  void fillRow(int y, std::uint8_t value) { canvas.fillMarkers({0, y, canvas.width(), 1}, value); }

  SceneCanvas canvas;
  Raster frame;
};

}  // namespace langyu::frostfall::testing
