#pragma once
// One snow flake. A flake whose x or y is 0 is waiting: it is placed in the
// top row at its next step, drifts sideways there, and starts falling once it
// is released. A falling flake moves down by half its size (rounded up) each
// frame, slides past obstacles one pixel to the left or right, and settles
// when it can go nowhere: it is drawn into the working image, its block is
// marked as settled snow, and it waits to be placed again.

#include <cstdint>

#include "sim/SceneCanvas.h"

namespace langyu::frostfall {

// The random draws and the scene's values one flake step uses.
struct FlakeStepInput {
  int spawnColumn = 0;   // x0: where a waiting flake is placed
  bool release = false;  // the flake starts falling
  bool pickUpWind = false;
  int size = 1;          // the size a waiting flake is given
  float wind = 0.0f;     // the scene's current drift D
  std::uint32_t flake = 0;  // the flake's place in the scene (see SceneCanvas::drawFallingFlake)
};

class CFlake {
 public:
  void step(const FlakeStepInput& in, SceneCanvas& canvas);

  bool waiting() const { return x == 0 || y == 0; }

  float drift = 0.0f;  // horizontal pixels per frame per unit of size
  int size = 1;
  bool falling = false;
  int y = 0;
  int x = 0;

 private:
  void moveSideways(const SceneCanvas& canvas);
  void settle(SceneCanvas& canvas);
};

}  // namespace langyu::frostfall
