#pragma once
// One frost crystal. Inactive (origin (0, 0)) until it is started on a pixel
// of frost surface or of the other family's frost; then up to 63 branches
// grow from its origin at fixed angles, brighten the pixels they pass, split
// in two every branch length, and die when blocked. The crystal becomes
// inactive again when its end counter reaches the branch count; its frost
// stays.

#include <array>
#include <cstdint>

#include "sim/SceneCanvas.h"

namespace langyu::frostfall {

struct CFloatPoint {
  float x = 0.0f;
  float y = 0.0f;
  bool operator==(const CFloatPoint&) const = default;
};

// The random draws one crystal step uses.
struct CrystalStepInput {
  int spawnX = 0;
  int spawnY = 0;
  float growth = 0.0f;   // g: the step length is g * 0.1
  int branchLength = 8;  // L
  int family = 199;
  std::array<float, 4> startAngles{};
  float spread = 0.0f;   // d: the angle between a branch and its shade side points
};

class CIceCrystal {
 public:
  static constexpr int kSlots = 64;
  static constexpr int kMostBranches = 63;
  static constexpr float kSplitAngle = 0.5235988f;  // pi / 6

  void step(const CrystalStepInput& in, SceneCanvas& canvas);

  bool active() const { return !(origin == CFloatPoint{}); }

  int family = 199;
  int branchLength = 8;
  std::array<int, kSlots> stepCounters{};
  std::array<float, kSlots> angles{};
  int branchCount = 0;
  std::array<CFloatPoint, kSlots> tips{};
  std::array<std::uint8_t, kSlots> dead{};
  float stepLength = 0.0f;
  CFloatPoint origin;

 private:
  void start(const CrystalStepInput& in, const SceneCanvas& canvas);
  void grow(float spread, SceneCanvas& canvas);
  // True when branch b advanced (or stayed inside its pixel); false when blocked.
  bool advance(int b, float spread, SceneCanvas& canvas);
  void split(int b, int& endCounter);
  void drawFrost(int x, int y, const CFloatPoint& from, float angle, float spread, SceneCanvas& canvas) const;
};

}  // namespace langyu::frostfall
