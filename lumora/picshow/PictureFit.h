#pragma once
// How a picture fits the image show's area: at its own size, scaled with its
// proportions kept to the largest size that fits, or stretched over the whole
// area; centred or from the top left corner.

#include "pixels/Raster.h"

namespace langyu::lumora {

struct PictureFit {
  bool stretch = false;      // scaled at all
  bool stretchFine = false;  // with stretch: proportions kept
  bool center = true;

  // The fit a stored choice asks for: 0 own size, 1 proportions kept, 2
  // stretched over the area. Any other value keeps `current`. Centring stays.
  static PictureFit fromChoice(int choice, PictureFit current);

  // Where a picture of that size goes in the area: its rectangle, which may
  // reach beyond the area (a larger picture at its own size).
  pixels::PixelRect placement(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight) const;

  bool operator==(const PictureFit&) const = default;
};

}  // namespace langyu::lumora
