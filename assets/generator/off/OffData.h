#pragma once
// The pictures of the shut-down dialog OFF, drawn to the places and sizes of
// its control table (off/DialogLayout.h): the background and the credit
// banner as JPEG, the icons and the cancel button, normal and lit, as
// bitmaps that carry the background behind them, so that they sit on it
// without a seam.

#include "OutputFolder.h"

namespace langyu::assets::off {

void writeDialogPictures(OutputFolder& out);

}  // namespace langyu::assets::off
