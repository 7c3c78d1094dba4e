#pragma once
// The pictures of the alarm program Tocsin (tocsin/TocsinPictures.h): the
// desk picture, a small alarm clock before a monitor, as a bitmap, and the
// maker's credit banner as JPEG.

#include "OutputFolder.h"

namespace langyu::assets::tocsin {

void writeTocsinPictures(OutputFolder& out);

}  // namespace langyu::assets::tocsin
