/*
 * Draws transition frames by describing every row as a list of column segments and repainting only
 * where that description differs from the frame before. The painter edits a row through Row, whose
 * calls end in place(), which keeps the segments sorted and without gaps over the whole width.
 * draw() then walks the old and new segments side by side, sends the differing pieces through
 * drawPart() and fetch(), and swaps the two descriptions. This holds only while the frame buffer
 * and both pictures stay untouched between draws.
 */
#include "picshow/RowLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "picshow/PixelMix.h"

namespace langyu::lumora {
namespace {

constexpr std::int64_t kOne = std::int64_t{1} << 16;
constexpr std::uint32_t kBlack = 0xFF000000u;
constexpr std::uint32_t kWhite = 0xFFFFFFFFu;

int weightAt(const Segment& s, int x) {
  const std::int64_t w = (s.weightBase + x * s.weightStep) >> 16;
  return static_cast<int>(std::clamp<std::int64_t>(w, 0, kOpaque));
}

}  // namespace

Source Source::picture(Layer layer, int y, int shiftX) {
  return {layer, y, kOne, -static_cast<std::int64_t>(shiftX) * kOne};
}

Source Source::scaled(Layer layer, int y, int x0, int width, int pictureWidth) {
  if (width <= 0) return picture(layer, y, x0);
  // Halving 100 columns into 50 at x0 = 0 gives scale 2.0 and offset 1.0, so column 0 shows
  // picture column 1 and column 49 shows 99.
  const std::int64_t scale = (static_cast<std::int64_t>(pictureWidth) << 16) / width;
  // Sample each column at its middle.
  std::int64_t offset = -static_cast<std::int64_t>(x0) * scale + scale / 2;
  // Dropping the half-pixel offset picks the same columns but makes the result equal to picture()
  // with the same shift, so looksLike() sees no change between the two.
  if (scale == kOne) offset = (offset >> 16) << 16;  // one representation for plain moves
  return {layer, y, scale, offset};
}

Source Source::solid(Layer layer) { return {layer, 0, 0, 0}; }

// place() cuts the vector back to first_, so a row must be finished before the next one is started
// on the same vector.
Row::Row(std::vector<Segment>& segments, std::vector<Segment>& scratch, int width, int y)
    : segments_(segments), first_(segments.size()), scratch_(scratch), width_(width), y_(y) {
  segments_.push_back({0, width, Source::picture(Layer::From, y), {}, 0, 0});
}

void Row::put(int x0, int x1, const Source& s) { place({x0, x1, s, {}, 0, 0}); }

// Weights at the limits become a single source, which saves the blending and lets the segment
// compare equal to a plain put().
void Row::mix(int x0, int x1, const Source& a, const Source& b, int weight) {
  if (weight <= 0) return put(x0, x1, a);
  if (weight >= kOpaque) return put(x0, x1, b);
  place({x0, x1, a, b, static_cast<std::int64_t>(weight) << 16, 0});
}

// With weightAt0 0 and 64 per column over columns 0 to 9, the weights run 0, 64, 128, 192, 256:
// column 0 becomes plain a, 1 to 3 are blended, and 4 to 9 become plain b.
void Row::ramp(int x0, int x1, const Source& a, const Source& b, double weightAt0, double weightPerColumn) {
  x0 = std::max(x0, 0);
  x1 = std::min(x1, width_);
  if (x1 <= x0) return;
  Segment s{x0, x1, a, b, std::llround(weightAt0 * kOne), std::llround(weightPerColumn * kOne)};
  // A slope that rounds to zero in fixed point is a constant weight; leaving here also keeps a
  // zero slope out of the divisions below.
  if (s.weightStep == 0) return mix(x0, x1, a, b, weightAt(s, x0));
  // Columns whose weight is 0 or 256 show one picture alone: find where the
  // weight lies strictly between (a run, as the weight is monotonic).
  auto inside = [&](int x) {
    const int w = weightAt(s, x);
    return w > 0 && w < kOpaque;
  };
  // These crossings come from the unrounded values while weightAt() uses rounded ones, hence the
  // two spare columns on either side, which the loops then trim.
  const double xAt0 = -weightAt0 / weightPerColumn, xAt256 = (kOpaque - weightAt0) / weightPerColumn;
  int lo = std::clamp(static_cast<int>(std::floor(std::min(xAt0, xAt256))) - 2, x0, x1);
  int hi = std::clamp(static_cast<int>(std::ceil(std::max(xAt0, xAt256))) + 2, x0, x1);
  while (lo < hi && !inside(lo)) ++lo;
  while (hi > lo && !inside(hi - 1)) --hi;
  // Outside the run the weight is the same as at its nearer end.
  const int leftWeight = weightAt(s, x0), rightWeight = weightAt(s, x1 - 1);
  if (lo >= hi) {
    // No blended column: one picture up to where the weight jumps, the other after.
    int cut = x0, last = x1;  // the first column whose weight differs from the left one lies in [cut, last]
    // Only the weights 0 and 256 are left and they change at most once, so halving finds the jump.
    // Starting at -512 with 256 per column, columns 0 to 2 weigh 0 and cut ends at 3. Without a
    // jump cut reaches x1 and the second put() does nothing.
    while (cut < last) {
      const int middle = cut + (last - cut) / 2;
      if (weightAt(s, middle) == leftWeight) {
        cut = middle + 1;
      } else {
        last = middle;
      }
    }
    put(x0, cut, leftWeight ? b : a);
    put(cut, x1, rightWeight ? b : a);
    return;
  }
  put(x0, lo, leftWeight ? b : a);
  put(hi, x1, rightWeight ? b : a);
  // Only the limits narrow: the weight is counted from the left of the frame, so base and step
  // stay valid.
  s.x0 = lo;
  s.x1 = hi;
  place(s);
}

// Rebuilds the row in scratch_ with s laid over it. Placing 30 to 60 on a single segment 0 to 100
// leaves 0 to 30, s, and 60 to 100; the cut pieces keep their sources and weights, as these are
// tied to frame columns.
void Row::place(const Segment& s) {
  const int x0 = std::max(s.x0, 0), x1 = std::min(s.x1, width_);
  if (x1 <= x0) return;
  scratch_.clear();
  bool placed = false;
  for (std::size_t i = first_; i < segments_.size(); ++i) {
    const Segment& old = segments_[i];
    if (old.x1 <= x0 || old.x0 >= x1) {
      if (!placed && old.x0 >= x1) {
        scratch_.push_back(s);
        scratch_.back().x0 = x0, scratch_.back().x1 = x1;
        placed = true;
      }
      scratch_.push_back(old);
      continue;
    }
    if (old.x0 < x0) {
      scratch_.push_back(old);
      scratch_.back().x1 = x0;
    }
    if (!placed) {
      scratch_.push_back(s);
      scratch_.back().x0 = x0, scratch_.back().x1 = x1;
      placed = true;
    }
    if (old.x1 > x1) {
      scratch_.push_back(old);
      scratch_.back().x0 = x1;
    }
  }
  segments_.resize(first_);
  segments_.insert(segments_.end(), scratch_.begin(), scratch_.end());
}

RowLayout::RowLayout(const pixels::Raster& from, const pixels::Raster& to, RowPainter painter)
    : from_(from),
      to_(to),
      width_(from.width()),
      height_(from.height()),
      painter_(std::move(painter)),
      scratchA_(static_cast<std::size_t>(width_)),
      scratchB_(static_cast<std::size_t>(width_)),
      mixed_(static_cast<std::size_t>(width_)) {
  // Lays out a few frames and sets aside twice the room they took, so that
  // the row descriptions of the frames to come find their memory ready (a
  // frame that had to fetch it from the system would take several times as
  // long as the others).
  std::size_t most = 0;
  // The painter runs here before any frame is drawn, and draw() may move either way, so its rows
  // should depend on t alone. No picture pixels are read yet.
  for (const double t : {0.25, 0.5, 0.75}) {
    lay(t, next_, nextStarts_);
    most = std::max(most, next_.size());
  }
  next_.resize(2 * most);
  // The copy gives shown_ the same room, and clear() keeps the capacity of both.
  shown_ = next_;
  next_.clear();
  // The frame starts as the From picture in place.
  shown_.clear();
  shownStarts_.clear();
  for (int y = 0; y < height_; ++y) {
    shownStarts_.push_back(shown_.size());
    Row row(shown_, rowScratch_, width_, y);
  }
  shownStarts_.push_back(shown_.size());
}

void RowLayout::lay(double t, std::vector<Segment>& segments, std::vector<std::size_t>& rowStarts) {
  segments.clear();
  rowStarts.clear();
  for (int y = 0; y < height_; ++y) {
    rowStarts.push_back(segments.size());
    Row row(segments, rowScratch_, width_, y);
    painter_(t, row);
  }
  // The closing entry lets draw() read the end of the last row as the start of the one after it.
  rowStarts.push_back(segments.size());
}

void RowLayout::draw(int percent, pixels::PixelView frame, ChangeCollector& changes) {
  lay(std::clamp(percent, 0, 100) / 100.0, next_, nextStarts_);
  for (int y = 0; y < height_; ++y) {
    std::uint32_t* out = frame.row(y);
    spans_.clear();
    std::size_t i = shownStarts_[y], j = nextStarts_[y];
    const std::size_t iEnd = shownStarts_[y + 1], jEnd = nextStarts_[y + 1];
    int x = 0;
    // Each step handles the columns up to the nearer segment end, so one old and one new
    // description cover the whole piece: old 0 to 100 against new 0 to 30 and 30 to 100 gives two
    // pieces.
    while (x < width_ && i < iEnd && j < jEnd) {
      const Segment& was = shown_[i];
      const Segment& now = next_[j];
      const int end = std::min(was.x1, now.x1);
      if (!now.looksLike(was)) {
        const Span changed = drawPart(now, x, end, out);
        if (changed.x1 > changed.x0) {
          if (!spans_.empty() && spans_.back().x1 == changed.x0) {
            spans_.back().x1 = changed.x1;
          } else {
            spans_.push_back(changed);
          }
        }
      }
      x = end;
      if (was.x1 == end) ++i;
      if (now.x1 == end) ++j;
    }
    changes.addBand(y, y + 1, spans_);
  }
  shown_.swap(next_);
  shownStarts_.swap(nextStarts_);
}

// The result's index 0 stands for column x0. It points straight into the picture when an unscaled
// run lies wholly inside, otherwise into scratch, which is why two sources being mixed need
// separate buffers.
const std::uint32_t* RowLayout::fetch(const Source& s, int x0, int x1, std::uint32_t* scratch) const {
  if (s.layer == Layer::Black || s.layer == Layer::White) {
    std::fill(scratch + x0, scratch + x1, s.layer == Layer::Black ? kBlack : kWhite);
    return scratch + x0;
  }
  const pixels::Raster& picture = s.layer == Layer::From ? from_ : to_;
  if (s.y < 0 || s.y >= picture.height()) {
    std::fill(scratch + x0, scratch + x1, kBlack);
    return scratch + x0;
  }
  const std::uint32_t* row = picture.row(s.y);
  const int w = picture.width();
  if (s.scale == kOne) {
    const std::int64_t shift = s.offset >> 16;
    if (x0 + shift >= 0 && x1 + shift <= w) return row + x0 + shift;
  }
  for (int x = x0; x < x1; ++x) {
    // The shift rounds down, so a position just left of the picture gives -1 and black, not column
    // 0.
    const std::int64_t px = (x * s.scale + s.offset) >> 16;
    scratch[x] = px >= 0 && px < w ? row[px] : kBlack;
  }
  return scratch + x0;
}

Span RowLayout::drawPart(const Segment& s, int x0, int x1, std::uint32_t* out) {
  const std::uint32_t* pixels = fetch(s.a, x0, x1, scratchA_.data());
  if (!s.single()) {
    const std::uint32_t* b = fetch(s.b, x0, x1, scratchB_.data());
    std::uint32_t* mixed = mixed_.data() + x0;
    if (s.weightStep == 0) {
      mixRow(pixels, b, mixed, x1 - x0, static_cast<std::uint32_t>(weightAt(s, x0)));
    } else {
      for (int x = x0; x < x1; ++x) {
        mixed[x - x0] = mixPixel(pixels[x - x0], b[x - x0], static_cast<std::uint32_t>(weightAt(s, x)));
      }
    }
    pixels = mixed;
  }
  // Pixels that happen to be the same at either end are left out.
  int first = x0, last = x1;
  while (first < last && out[first] == pixels[first - x0]) ++first;
  while (last > first && out[last - 1] == pixels[last - 1 - x0]) --last;
  // When nothing differs, first equals last, nothing is copied and draw() drops the empty span.
  std::memcpy(out + first, pixels + (first - x0), static_cast<std::size_t>(last - first) * sizeof(std::uint32_t));
  return {first, last};
}

}  // namespace langyu::lumora
