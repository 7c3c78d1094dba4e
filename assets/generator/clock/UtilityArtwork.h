#pragma once
// Background pictures of Clock's utility windows: the About box
// (Skins/About/about.bmp) and the course timetable (Skins/Syllabus/syllabus.bmp).

#include "OutputFolder.h"

namespace langyu::assets::clock {

void writeUtilityArtwork(OutputFolder& out);

}  // namespace langyu::assets::clock
