// Picture loaders (libjpeg-turbo for JPEG, Qt's reader for BMP, GIF and ICO):
// any bytes give a picture or an error, never a crash, a hang or unbounded
// memory. The first byte picks the JPEG scale so that the scaled paths are
// explored too. A decoded picture also goes through BuildSkinRegion, whose
// region must hold exactly the pixels that are not of the key colour.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include <QtGlobal>

#include "imaging/PictureLoader.h"
#include "imaging/SkinRegion.h"

using langyu::Outcome;
using namespace langyu::imaging;

namespace {

void checkRegion(const Picture& picture) {
  const SkinRegion skin = BuildSkinRegion(picture);
  for (const QRect& r : skin.rects) {
    if (r.isEmpty() || r.left() < 0 || r.top() < 0 || r.right() >= picture.width() || r.bottom() >= picture.height()) {
      std::abort();
    }
  }
  if (static_cast<std::int64_t>(picture.width()) * picture.height() > 4096) return;
  const QRegion region = skin.toQRegion();
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x)
      if (region.contains(QPoint(x, y)) == isSkinKeyPixel(picture.pixel(x, y))) std::abort();
}

}  // namespace

// Qt's readers warn on stderr about every odd seek; that is expected here.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 1) return 0;
  DecodeOptions options;
  switch (data[0] & 3) {
    case 0: break;
    case 1: options.atLeast = PixelSize{1, 1}; break;
    case 2: options.atLeast = PixelSize{48, 32}; break;
    case 3: options.atLeast = PixelSize{200, 150}; break;
  }
  const Outcome<Picture> picture = decodePicture(std::span(data + 1, size - 1), options);
  if (picture.ok()) {
    if (picture.value().isEmpty()) std::abort();
    checkRegion(picture.value());
  } else if (picture.failure().reason().empty()) {
    std::abort();
  }
  return 0;
}
