#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeTrayIcons(OutputFolder&) {}

}  // namespace langyu::assets::clock
