#pragma once
// The whole frost and snow scene of one saver window: the desktop picture as
// captured (pristine) and as winter changes it (working), the marker map, the
// flakes, the crystals, the wind and the restart clock.
//
//   CFrostScene scene(settings, desktop, width, height, windowSource, random, minute);
//   every tick: scene.frame(currentMinute, frameView); then send scene.changed()
//
// frame() composes into a frame buffer of the scene's size that the caller
// keeps between frames (for the full-screen saver, the image the window is
// drawn from): the first frame, and every frame after a restart or
// invalidateFrame(), copies the whole working image; the others bring only
// the changed rectangles up to date. Either way the frame holds exactly what
// copying the whole working image and drawing the step over it would give.

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/CFlake.h"
#include "sim/CIceCrystal.h"
#include "sim/FrostSettings.h"
#include "sim/RandomSource.h"
#include "sim/PixelTypes.h"
#include "sim/SceneCanvas.h"
#include "sim/WindowScan.h"

namespace langyu::frostfall {

class CFrostScene {
 public:
  // The windows on screen, topmost first, asked at set-up and at every restart.
  using WindowSource = std::function<std::vector<ScanWindow>()>;

  // `desktop` is the captured screen; an empty picture (the capture failed)
  // gives a black desktop, and a picture of another size is placed at the
  // top left on black. `random` must outlive the scene.
  CFrostScene(const FrostSettings& settings, const Raster& desktop, int width, int height, WindowSource windows,
              RandomSource& random, int currentMinute);

  int width() const { return canvas_.width(); }
  int height() const { return canvas_.height(); }

  // One frame: the restart check, the composition into `frame` (width() x
  // height()), the step.
  void frame(int currentMinute, PixelView frame);

  // Where the last frame differs from the one before; the whole frame when
  // changedWhole().
  const std::vector<PixelRect>& changed() const { return canvas_.changed(); }
  bool changedWhole() const { return canvas_.changedWhole(); }

  // The frame buffer no longer holds the previous frame (new or resized).
  void invalidateFrame() { frameValid_ = false; }

  // For tests and benchmarks.
  const Raster& working() const { return canvas_.working(); }
  const Raster& pristine() const { return pristine_; }
  const std::vector<std::uint8_t>& markers() const { return canvas_.markers(); }
  const std::vector<CFlake>& flakes() const { return flakes_; }
  const std::vector<CIceCrystal>& crystals() const { return crystals_; }
  double windAngle() const { return windAngle_; }
  int minutesCounted() const { return minutes_; }

 private:
  void restartCheck(int currentMinute);
  void restart();
  void makeFlakesAndCrystals();
  void step();
  void stepWind();

  FrostSettings settings_;
  SceneCanvas canvas_;
  Raster pristine_;
  WindowSource windows_;
  RandomSource& random_;
  std::vector<CFlake> flakes_;
  std::vector<CIceCrystal> crystals_;
  double windAngle_ = 0.0;
  int lastMinute_;
  int minutes_ = 0;
  bool frameValid_ = false;
};

}  // namespace langyu::frostfall
