#include "imaging/Picture.h"

#include <cstring>

namespace langyu::imaging {

Picture::Picture(int width, int height, std::uint32_t fill)
    : width_(width > 0 && height > 0 ? width : 0),
      height_(width > 0 && height > 0 ? height : 0),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

QImage Picture::toQImage() const { return view().copy(); }

namespace {

// What a QImage made by intoQImage() owns until its last copy goes.
struct AdoptedPixels {
  std::vector<std::uint32_t> pixels;
  std::shared_ptr<BudgetShare> share;
};

void freeAdoptedPixels(void* adopted) { delete static_cast<AdoptedPixels*>(adopted); }

}  // namespace

QImage Picture::intoQImage() && {
  if (isEmpty()) return QImage();
  auto* adopted = new AdoptedPixels{std::move(pixels_), std::move(share_)};
  const QImage image(reinterpret_cast<uchar*>(adopted->pixels.data()), width_, height_,
                     static_cast<qsizetype>(width_) * 4, qtFormat(), freeAdoptedPixels, adopted);
  if (image.isNull()) freeAdoptedPixels(adopted);  // Qt keeps no clean-up for an image it could not make
  *this = Picture();
  return image;
}

void Picture::holdShare(BudgetShare share) { share_ = std::make_shared<BudgetShare>(std::move(share)); }

QImage Picture::view() const {
  if (isEmpty()) return QImage();
  return QImage(reinterpret_cast<const uchar*>(pixels_.data()), width_, height_,
                static_cast<qsizetype>(width_) * 4, qtFormat());
}

Picture Picture::fromQImage(const QImage& image) {
  if (image.isNull()) return Picture();
  const bool alpha = image.hasAlphaChannel();
  const QImage::Format wanted = alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  const QImage source = image.format() == wanted ? image : image.convertToFormat(wanted);
  if (source.isNull()) return Picture();  // conversion ran out of memory

  Picture picture(source.width(), source.height());
  picture.hasAlpha_ = alpha;
  const std::size_t rowBytes = static_cast<std::size_t>(picture.width_) * 4;
  for (int y = 0; y < picture.height_; ++y) {
    std::memcpy(picture.row(y), source.constScanLine(y), rowBytes);
  }
  if (!alpha) {
    // RGB32 promises 0xFF in the alpha byte, but a QImage built over foreign
    // memory may not keep that promise.
    for (std::uint32_t& p : picture.pixels_) p |= 0xFF000000u;
  }
  return picture;
}

}  // namespace langyu::imaging
