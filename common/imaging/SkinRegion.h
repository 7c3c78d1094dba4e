#pragma once
// The shape of a skin-shaped window: every pixel of the skin picture except
// those of the key colour RGB(88, 88, 88), which the desktop shows through.

#include <cstdint>
#include <string>
#include <vector>

#include <QRect>
#include <QRegion>

#include "imaging/LoadFailure.h"
#include "imaging/Picture.h"

namespace langyu::imaging {

// RGB(88, 88, 88), colour value 5789784. Only this exact colour is cut; the
// alpha byte plays no part.
inline constexpr std::uint32_t kSkinKeyRgb = 0x585858;

inline bool isSkinKeyPixel(std::uint32_t argb) { return (argb & 0xFFFFFFu) == kSkinKeyRgb; }

struct SkinRegion {
  // Y-X banded rectangles: bands top to bottom, each a run of rows with the
  // same horizontal runs; within a band, rectangles of equal top and height,
  // left to right, never touching. Adjacent bands never have equal runs.
  // This is the form X11 and Windows keep regions in and the one
  // QRegion::setRects takes, so conversion needs no union arithmetic.
  std::vector<QRect> rects;

  bool isEmpty() const { return rects.empty(); }
  QRegion toQRegion() const;
};

SkinRegion BuildSkinRegion(const Picture& skin);

// Loads the picture at `path` (UTF-8) and builds its region.
Outcome<SkinRegion> BuildSkinRegion(const std::string& path);

}  // namespace langyu::imaging
