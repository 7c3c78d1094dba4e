#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeChimeSounds(OutputFolder&) {}

}  // namespace langyu::assets::clock
