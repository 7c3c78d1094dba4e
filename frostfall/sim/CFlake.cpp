/*
 * Moves one flake by a frame: places it if it is waiting, lets its drift carry it sideways, then
 * tests the markers below it to fall, slide or settle. settle() zeroes the position, which makes
 * waiting() true again, so the next step reuses the flake.
 */
#include "sim/CFlake.h"

#include "sim/Markers.h"

namespace langyu::frostfall {
namespace {

bool freeAt(const SceneCanvas& canvas, int x, int y) {
  return canvas.inside(x, y) && canvas.marker(x, y) == marker::kFree;
}

}  // namespace

void CFlake::step(const FlakeStepInput& in, SceneCanvas& canvas) {
  if (in.pickUpWind) drift = in.wind;
  if (in.release) falling = true;
  if (waiting()) {
    y = 1;
    x = in.spawnColumn;
    size = in.size;
  }
  moveSideways(canvas);

  const int k = (size + 1) / 2;
  if (freeAt(canvas, x, y + k)) {
    // straight down
  } else if (freeAt(canvas, x - k, y + k)) {
    x -= 1;
  } else if (freeAt(canvas, x + k, y + k)) {
    x += 1;
  } else {
    settle(canvas);
    return;
  }
  if (falling) {
    canvas.drawFallingFlake(x, y, size, in.flake);
    y += k;
  }
}

void CFlake::moveSideways(const SceneCanvas& canvas) {
  const float dx = static_cast<float>(size) * drift;
  const float nx = static_cast<float>(x) + dx;
  if (nx < 0.0f || nx >= static_cast<float>(canvas.width())) {
    drift = -(drift * 0.5f);
  } else if (y < 0 || y > canvas.height() - 1) {
    // off the map vertically: stays where it is
  } else if (canvas.marker(static_cast<int>(nx), y) != marker::kFree) {
    drift = -(drift * 0.5f);
  } else {
    // The fraction is dropped, not carried over: size 3 at drift 0.3 gives 0.9 and no move.
    x += static_cast<int>(dx);
  }
}

void CFlake::settle(SceneCanvas& canvas) {
  // Size 3 gives a = 1 and k = 2, a 3 x 3 block around the flake.
  const int a = static_cast<int>(size / 2.0 - 0.5);
  const int k = (size + 1) / 2;
  canvas.settleFlake(x, y, size, {x - a, y - a, k + a, k + a});
  x = 0;
  y = 0;
  falling = false;
}

}  // namespace langyu::frostfall
