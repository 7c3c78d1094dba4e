#pragma once
// A picture of at most 256 colours: a palette and one palette index per pixel,
// rows from the top. The form a GIF file stores.

#include <cstdint>
#include <vector>

#include <QImage>
#include <QRgb>

namespace langyu::assets {

struct IndexedPicture {
  int width = 0;
  int height = 0;
  std::vector<QRgb> palette;      // at most 256 entries, alpha ignored
  std::vector<std::uint8_t> pixels;  // width * height indices
};

// Reduces an opaque picture to at most 256 colours. A picture that already has
// so few keeps every colour exactly. Otherwise the colours are chosen by median
// cut, except `exactColour` (the skins' key colour): it keeps an entry of its
// own, only its own pixels map to that entry, and no other entry equals it.
IndexedPicture toIndexedPicture(const QImage& picture, QRgb exactColour);

}  // namespace langyu::assets
