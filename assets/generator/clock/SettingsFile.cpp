#include "clock/ClockData.h"

namespace langyu::assets::clock {

void writeSettingsFile(OutputFolder&) {}

}  // namespace langyu::assets::clock
