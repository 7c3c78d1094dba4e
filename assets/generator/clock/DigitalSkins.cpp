#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeDigitalSkins(OutputFolder&) {}

}  // namespace langyu::assets::clock
