#include "picshow/PictureFit.h"

#include <algorithm>

namespace langyu::lumora {

PictureFit PictureFit::fromChoice(int choice, PictureFit current) {
  switch (choice) {
    case 0: current.stretch = false, current.stretchFine = false; break;
    case 1: current.stretch = true, current.stretchFine = true; break;
    case 2: current.stretch = true, current.stretchFine = false; break;
    default: break;
  }
  return current;
}

pixels::PixelRect PictureFit::placement(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight) const {
  if (pictureWidth <= 0 || pictureHeight <= 0) return {};
  if (stretch && !stretchFine) return {0, 0, areaWidth, areaHeight};
  long long w = pictureWidth, h = pictureHeight;
  if (stretch) {
    // The largest size with the picture's proportions: the side that meets
    // the area's edge first decides.
    if (w * areaHeight <= h * areaWidth) {
      w = std::max(1LL, (w * areaHeight * 2 + h) / (h * 2));
      h = areaHeight;
    } else {
      h = std::max(1LL, (h * areaWidth * 2 + w) / (w * 2));
      w = areaWidth;
    }
  }
  if (!center) return {0, 0, static_cast<int>(w), static_cast<int>(h)};
  // Centred; an odd leftover puts the extra pixel right and below.
  const long long x = (areaWidth - w) >> 1, y = (areaHeight - h) >> 1;
  return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(w), static_cast<int>(h)};
}

}  // namespace langyu::lumora
