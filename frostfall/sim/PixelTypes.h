#pragma once
// The simulation draws on the suite's plain rasters.

#include "pixels/Raster.h"

namespace langyu::frostfall {

using pixels::copyRect;
using pixels::PixelRect;
using pixels::PixelView;
using pixels::Raster;

}  // namespace langyu::frostfall
