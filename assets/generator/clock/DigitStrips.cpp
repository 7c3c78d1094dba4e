#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeDigitStrips(OutputFolder&) {}

}  // namespace langyu::assets::clock
