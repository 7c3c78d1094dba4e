#pragma once
// Turns the changed spans of a frame, given row band by row band from the top
// down, into rectangles for the screen: a span that continues the same columns
// as a rectangle ending on the row above extends it. Each rectangle is the
// bounding box of spans that are all changed, so its outer rows and columns
// hold changed pixels. When a frame has very many rectangles, neighbours are
// joined into their bounding boxes, which keeps that property.

#include <vector>

#include "pixels/Raster.h"

namespace langyu::lumora {

struct Span {
  int x0 = 0;
  int x1 = 0;  // exclusive
};

class ChangeCollector {
 public:
  static constexpr std::size_t kMaxRects = 512;

  void clear();

  // Rows y0 to y1 - 1 changed in the given spans (increasing, not touching).
  // Bands come in increasing order and do not overlap.
  void addBand(int y0, int y1, const std::vector<Span>& spans);
  void addBand(int y0, int y1, Span span);

  // The rectangles of everything added since clear().
  const std::vector<pixels::PixelRect>& rects();

 private:
  std::vector<pixels::PixelRect> done_;
  std::vector<std::size_t> open_;  // indices into done_ of rectangles ending at openBottom_
  std::vector<std::size_t> nextOpen_;
  int openBottom_ = -1;
};

}  // namespace langyu::lumora
