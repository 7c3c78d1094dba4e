#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeCartoonSkins(OutputFolder&) {}

}  // namespace langyu::assets::clock
