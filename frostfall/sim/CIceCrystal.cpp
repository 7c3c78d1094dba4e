/*
 * Grows one crystal by a step: start() seeds four branches at one point, and on later steps grow()
 * advances the live branches, draws the pixels they enter and splits those that are long enough.
 * The position (0, 0) stands for "none" in both the origin and the tips. The marker map decides
 * where a branch may go, and a pixel once entered is marked with the crystal's family, which then
 * blocks branches of that family there.
 */
#include "sim/CIceCrystal.h"

#include <algorithm>
#include <cmath>

#include "sim/Markers.h"

namespace langyu::frostfall {
namespace {

constexpr CFloatPoint kNoTip{};

std::uint32_t brighten(std::uint32_t colour, int family) {
  const int r = static_cast<int>((colour >> 16) & 0xFF);
  const int g = static_cast<int>((colour >> 8) & 0xFF);
  const int b = static_cast<int>(colour & 0xFF);
  int nr, ng, nb;
  if (family == marker::kFrostA) {
    nr = std::min(r + 60, 255);
    ng = std::min(g + 60, 255);
    nb = std::min(b + 60, 255);
  } else {
    // These caps can also darken: a red of 230 becomes 200.
    nr = std::min(r + 60, 200);
    ng = std::min(g + 60, 200);
    nb = std::min(b + 60, 210);
  }
  return 0xFF000000u | static_cast<std::uint32_t>(nr) << 16 | static_cast<std::uint32_t>(ng) << 8 |
         static_cast<std::uint32_t>(nb);
}

std::uint32_t shade(std::uint32_t bright) {
  const auto down = [](std::uint32_t channel) { return channel > 40 ? channel - 40 : 0u; };
  return 0xFF000000u | down((bright >> 16) & 0xFF) << 16 | down((bright >> 8) & 0xFF) << 8 | down(bright & 0xFF);
}

}  // namespace

void CIceCrystal::step(const CrystalStepInput& in, SceneCanvas& canvas) {
  if (active()) {
    grow(in.spread, canvas);
  } else {
    start(in, canvas);
  }
}

void CIceCrystal::start(const CrystalStepInput& in, const SceneCanvas& canvas) {
  if (!canvas.inside(in.spawnX, in.spawnY)) return;
  family = in.family;
  const std::uint8_t under = canvas.marker(in.spawnX, in.spawnY);
  // A refused spot leaves the origin at (0, 0), so the next step tries another.
  if (under != marker::kSurface && under != marker::otherFamily(family)) return;
  origin = {static_cast<float>(in.spawnX), static_cast<float>(in.spawnY)};
  branchCount = 4;
  stepLength = in.growth * 0.1f;
  branchLength = in.branchLength;
  for (int b = 0; b < 4; ++b) {
    tips[b] = origin;
    stepCounters[b] = 0;
    dead[b] = 0;
    angles[b] = in.startAngles[static_cast<std::size_t>(b)];
  }
}

void CIceCrystal::grow(float spread, SceneCanvas& canvas) {
  int endCounter = 0;
  for (int b = 0; b < branchCount; ++b) {  // branches added by splits are grown in the same step
    if (tips[b] == kNoTip) {
      endCounter += 1;
    } else if (!advance(b, spread, canvas)) {
      endCounter += 1;
      dead[b] = 1;
      tips[b] = kNoTip;
    }
    if (stepCounters[b] >= branchLength) split(b, endCounter);
  }
  // Splits count here as well as dead branches: with branches 0 to 2 of 4 dead, a split of branch
  // 3 reuses slot 0, brings the counter to 4 and ends the crystal.
  if (endCounter >= branchCount) origin = {};
}

bool CIceCrystal::advance(int b, float spread, SceneCanvas& canvas) {
  const CFloatPoint tip = tips[b];
  const float angle = angles[b];
  const CFloatPoint next{tip.x + std::sin(angle) * stepLength, tip.y + std::cos(angle) * stepLength};
  if (!(next.x >= 0.0f && next.x < static_cast<float>(canvas.width()) && next.y >= 0.0f &&
        next.y < static_cast<float>(canvas.height()))) {
    return false;
  }
  const int xi = static_cast<int>(next.x);
  const int yi = static_cast<int>(next.y);
  // A step shorter than a pixel can stay in the same one. Testing the marker there would find the
  // crystal's own family and block the branch.
  if (xi == static_cast<int>(tip.x) && yi == static_cast<int>(tip.y)) {
    tips[b] = next;
    return true;
  }
  const std::uint8_t under = canvas.marker(xi, yi);
  if (under != marker::kSurface && under != marker::otherFamily(family)) return false;
  // Drawn before the marker is set, so a side point that falls on this very pixel is not skipped
  // and shades it.
  drawFrost(xi, yi, tip, angle, spread, canvas);
  canvas.setMarker(xi, yi, static_cast<std::uint8_t>(family));
  stepCounters[b] += 1;
  tips[b] = next;
  return true;
}

void CIceCrystal::split(int b, int& endCounter) {
  if (branchCount >= kMostBranches) {
    endCounter = branchCount;
    return;
  }
  int n = 0;
  while (n < branchCount && !dead[n]) ++n;
  // A new slot lies after b, so grow() still advances it in this step; a reused slot below b waits
  // for the next one.
  if (n == branchCount) branchCount += 1;
  tips[n] = tips[b];
  stepCounters[n] = 0;
  stepCounters[b] = 0;
  angles[n] = angles[b] + kSplitAngle;
  angles[b] = angles[b] - kSplitAngle;
  dead[n] = 0;
  endCounter += 1;
}

void CIceCrystal::drawFrost(int x, int y, const CFloatPoint& from, float angle, float spread,
                            SceneCanvas& canvas) const {
  Raster& working = canvas.working();
  const std::uint32_t bright = brighten(working.pixel(x, y), family);
  working.setPixel(x, y, bright);
  PixelRect touched{x, y, 1, 1};
  const std::uint32_t shadow = shade(bright);
  for (const float side : {angle + spread, angle - spread}) {
    // The offset is truncated toward zero, so at 45 degrees 1.41 becomes 1, and it is at most 2
    // pixels either way.
    const int sx = static_cast<int>(from.x + static_cast<float>(static_cast<int>(2.0f * std::sin(side))));
    const int sy = static_cast<int>(from.y + static_cast<float>(static_cast<int>(2.0f * std::cos(side))));
    if (!canvas.inside(sx, sy) || canvas.marker(sx, sy) == family) continue;
    working.setPixel(sx, sy, shadow);
    touched = touched.united({sx, sy, 1, 1});
  }
  // Without this the next partial frame would not copy the new frost from the working image.
  canvas.noteWorkingChange(touched);
}

}  // namespace langyu::frostfall
