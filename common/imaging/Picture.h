#pragma once
// A plain raster picture: width x height pixels of 32 bits, 0xAARRGGBB, rows
// stored top to bottom without padding. This is exactly the memory layout of a
// QImage in Format_ARGB32 / Format_RGB32, so conversions are one copy (or none,
// with view()).
//
// Opaque pictures keep 0xFF in the alpha byte of every pixel; hasAlpha() tells
// whether the alpha byte carries information.
//
// A decoded picture holds its share of the program's picture budget
// (DecodeBudget.h) for as long as its pixels live: in the picture, its
// copies, or the QImage that intoQImage() turns it into.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QImage>

#include "imaging/DecodeBudget.h"

namespace langyu::imaging {

class Picture {
 public:
  Picture() = default;
  // Every pixel set to `fill`. Throws std::bad_alloc like any container.
  Picture(int width, int height, std::uint32_t fill = 0xFF000000u);

  // The memory of a picture's pixels.
  static constexpr std::int64_t bytesFor(std::int64_t width, std::int64_t height) { return width * height * 4; }

  int width() const { return width_; }
  int height() const { return height_; }
  bool isEmpty() const { return width_ <= 0 || height_ <= 0; }

  bool hasAlpha() const { return hasAlpha_; }
  void setHasAlpha(bool hasAlpha) { hasAlpha_ = hasAlpha; }

  std::uint32_t pixel(int x, int y) const { return pixels_[index(x, y)]; }
  void setPixel(int x, int y, std::uint32_t argb) { pixels_[index(x, y)] = argb; }

  std::uint32_t* row(int y) { return pixels_.data() + index(0, y); }
  const std::uint32_t* row(int y) const { return pixels_.data() + index(0, y); }

  std::span<std::uint32_t> pixels() { return pixels_; }
  std::span<const std::uint32_t> pixels() const { return pixels_; }

  // An independent QImage (ARGB32 when the picture has alpha, else RGB32).
  QImage toQImage() const;

  // The same QImage without a copy: it takes over the pixels and the budget
  // share, which it gives back when its last copy goes. The picture is empty
  // afterwards.
  QImage intoQImage() &&;

  // Used by the decoders: the picture holds `share` while its pixels live.
  void holdShare(BudgetShare share);

  // A read-only QImage over this picture's own pixels, without copying. It is
  // valid while the picture lives and is not resized; a write to the QImage
  // detaches it into a copy.
  QImage view() const;

  // Any QImage; other formats are converted to (A)RGB32 first.
  static Picture fromQImage(const QImage& image);

  // The pixels and their meaning; the budget share is no part of the picture.
  friend bool operator==(const Picture& a, const Picture& b) {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.hasAlpha_ == b.hasAlpha_ && a.pixels_ == b.pixels_;
  }

 private:
  std::size_t index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }
  QImage::Format qtFormat() const { return hasAlpha_ ? QImage::Format_ARGB32 : QImage::Format_RGB32; }

  int width_ = 0;
  int height_ = 0;
  bool hasAlpha_ = false;
  std::vector<std::uint32_t> pixels_;
  std::shared_ptr<BudgetShare> share_;
};

}  // namespace langyu::imaging
