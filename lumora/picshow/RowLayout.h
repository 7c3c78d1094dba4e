#pragma once
// Transitions that are drawn from a description of each row: which picture
// shows in which columns, moved or scaled, and how two of them mix. A style
// describes the rows of a frame for a progress t (0 to 1); the drawing
// compares every row with the same row of the frame before and redraws only
// the columns whose description changed. Wipes, slides, pushes, blinds,
// circles, fades and zooms are all rows of this kind.

#include <cstdint>
#include <functional>
#include <vector>

#include "picshow/StyleDrawing.h"

namespace langyu::lumora {

enum class Layer : std::uint8_t { From, To, Black, White };

// One picture as it shows along a frame row: column x shows picture column
// (x * scale + offset) >> 16 of picture row y (16.16 fixed point). Outside
// the picture it shows black.
struct Source {
  Layer layer = Layer::From;
  int y = 0;
  std::int64_t scale = std::int64_t{1} << 16;
  std::int64_t offset = 0;

  // Row `y` of a picture moved `shiftX` columns to the right.
  static Source picture(Layer layer, int y, int shiftX = 0);
  // Picture row `y` squeezed or stretched so that its `pictureWidth` columns
  // fill frame columns from `x0` over `width` (nearest pixel).
  static Source scaled(Layer layer, int y, int x0, int width, int pictureWidth);
  static Source solid(Layer layer);  // Black or White

  bool operator==(const Source&) const = default;
};

// Frame columns x0 to x1 - 1: source b over source a with weight
// (weightBase + x * weightStep) >> 16, clamped to 0 ... 256 (16.16 fixed point).
struct Segment {
  int x0 = 0;
  int x1 = 0;
  Source a;
  Source b;
  std::int64_t weightBase = 0;
  std::int64_t weightStep = 0;

  bool single() const { return weightBase == 0 && weightStep == 0; }
  // Same pixels wherever both lie.
  bool looksLike(const Segment& other) const {
    return a == other.a && weightBase == other.weightBase && weightStep == other.weightStep &&
           (single() || b == other.b);
  }
};

// The description of one frame row, painted from left to right or over what
// is there. It starts as the row of the From picture in place.
class Row {
 public:
  Row(std::vector<Segment>& segments, std::vector<Segment>& scratch, int width, int y);

  int width() const { return width_; }
  int y() const { return y_; }

  void fill(const Source& s) { put(0, width_, s); }
  // Columns x0 to x1 - 1 (clipped to the row) show `s`.
  void put(int x0, int x1, const Source& s);
  // ... show b over a with a weight of 0 (a) to 256 (b).
  void mix(int x0, int x1, const Source& a, const Source& b, int weight);
  // ... show b over a with the weight weightAt0 + x * weightPerColumn (x
  // counted from the left of the frame), clamped to 0 ... 256.
  void ramp(int x0, int x1, const Source& a, const Source& b, double weightAt0, double weightPerColumn);

 private:
  void place(const Segment& s);

  std::vector<Segment>& segments_;
  std::size_t first_;  // this row's segments start here
  std::vector<Segment>& scratch_;
  int width_;
  int y_;
};

using RowPainter = std::function<void(double t, Row& row)>;

class RowLayout final : public StyleDrawing {
 public:
  RowLayout(const pixels::Raster& from, const pixels::Raster& to, RowPainter painter);

  void draw(int percent, pixels::PixelView frame, ChangeCollector& changes) override;

 private:
  void lay(double t, std::vector<Segment>& segments, std::vector<std::size_t>& rowStarts);
  // Draws columns x0 to x1 - 1 of `s` over `out`; returns the columns whose
  // pixels changed (from the first to the last, empty when none did).
  Span drawPart(const Segment& s, int x0, int x1, std::uint32_t* out);
  const std::uint32_t* fetch(const Source& s, int x0, int x1, std::uint32_t* scratch) const;

  const pixels::Raster& from_;
  const pixels::Raster& to_;
  int width_;
  int height_;
  RowPainter painter_;
  std::vector<Segment> shown_, next_;  // rows of the frame on screen and of the next frame
  std::vector<Segment> rowScratch_;
  std::vector<std::size_t> shownStarts_, nextStarts_;
  std::vector<std::uint32_t> scratchA_, scratchB_, mixed_;
  std::vector<Span> spans_;
};

}  // namespace langyu::lumora
