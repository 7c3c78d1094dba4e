#include "sim/FrostSettings.h"

#include <algorithm>

namespace langyu::frostfall {

void FrostSettings::clamp() {
  flakes = std::clamp(flakes, 2, 5000);
  largestFlake = std::min(largestFlake, 100);
  windStrength = std::clamp(windStrength, 0, 200);
  setColour(colour());
  widthPercent = std::clamp(widthPercent, 0, 100);
  heightPercent = std::clamp(heightPercent, 0, 100);
  crystals = std::clamp(crystals, 0, 100);
  growth = std::clamp(growth, 1, 100);
  restartMinutes = std::clamp(restartMinutes, 2, 120);
}

}  // namespace langyu::frostfall
