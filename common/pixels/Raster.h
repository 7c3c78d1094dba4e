#pragma once
// Plain pixel rasters of the full-screen savers: 32-bit pixels 0xAARRGGBB
// (alpha ignored), rows top to bottom. Raster owns its pixels; PixelView lends
// a window onto pixels owned elsewhere (another raster, or the shared-memory
// image a saver window is drawn from).

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace langyu::pixels {

struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }    // exclusive
  int bottom() const { return y + height; }  // exclusive
  bool operator==(const PixelRect&) const = default;

  // The part inside 0 <= x < w, 0 <= y < h (empty when none).
  PixelRect clippedTo(int w, int h) const {
    const int left = std::max(x, 0), top = std::max(y, 0);
    const int r = std::min(right(), w), b = std::min(bottom(), h);
    return {left, top, std::max(r - left, 0), std::max(b - top, 0)};
  }
  PixelRect united(const PixelRect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int left = std::min(x, o.x), top = std::min(y, o.y);
    return {left, top, std::max(right(), o.right()) - left, std::max(bottom(), o.bottom()) - top};
  }
};

struct PixelView {
  std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  std::ptrdiff_t stride = 0;  // pixels from one row to the next

  std::uint32_t* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  std::uint32_t& at(int x, int y) const { return row(y)[x]; }
};

class Raster {
 public:
  Raster() = default;
  Raster(int width, int height, std::uint32_t fill = 0xFF000000u)
      : width_(std::max(width, 0)),
        height_(std::max(height, 0)),
        pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  std::uint32_t* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::uint32_t* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
  void setPixel(int x, int y, std::uint32_t value) { row(y)[x] = value; }

  PixelView view() { return {pixels_.data(), width_, height_, width_}; }

  friend bool operator==(const Raster&, const Raster&) = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint32_t> pixels_;
};

// Copies `rect` (already inside both) from `from` to `to`.
inline void copyRect(const std::uint32_t* from, std::ptrdiff_t fromStride, std::uint32_t* to, std::ptrdiff_t toStride,
                     const PixelRect& rect) {
  for (int y = rect.y; y < rect.bottom(); ++y) {
    const std::uint32_t* source = from + static_cast<std::ptrdiff_t>(y) * fromStride + rect.x;
    std::copy(source, source + rect.width, to + static_cast<std::ptrdiff_t>(y) * toStride + rect.x);
  }
}

}  // namespace langyu::pixels
