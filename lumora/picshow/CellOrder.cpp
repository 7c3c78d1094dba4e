/*
 * Draws transitions in which the cells of a frame turn from one picture to the other, each at the
 * progress given by its level. The constructor sorts the cells of each row by level once; draw
 * then compares the position it showed last with the new one and works only on rows that have
 * cells with levels in between. The frame must therefore still hold what the previous draw left,
 * and the From picture before the first draw. Changes go to the ChangeCollector row by row, from
 * the top down.
 */
#include "picshow/CellOrder.h"

#include <algorithm>
#include <cstring>

#include "picshow/PixelMix.h"

namespace langyu::lumora {

namespace {

// A size of 10 with cells of 4 gives the edges 0, 4, 8, 10. The cell has to be at least 1 or the
// loop would not end; size 0 gives a single edge and so no cells.
std::vector<int> uniformEdges(int size, int cell) {
  std::vector<int> edges;
  for (int p = 0; p < size; p += cell) edges.push_back(p);
  edges.push_back(size);
  return edges;
}

// Edge k is k * size / n rounded up: size 10 in 4 parts gives 0, 3, 5, 8, 10. n is held to size so
// that no part of a non-empty area is empty, and the product is taken as long long so that it does
// not overflow an int.
std::vector<int> splitEdges(int size, int n) {
  n = std::clamp(n, 1, std::max(size, 1));
  std::vector<int> edges;
  for (int k = 0; k <= n; ++k) edges.push_back(static_cast<int>((static_cast<long long>(k) * size + n - 1) / n));
  return edges;
}

}  // namespace

CellGrid CellGrid::over(int width, int height, int cellWidth, int cellHeight) {
  CellGrid g;
  g.xs = uniformEdges(std::max(width, 0), std::max(cellWidth, 1));
  g.ys = uniformEdges(std::max(height, 0), std::max(cellHeight, 1));
  g.columns = static_cast<int>(g.xs.size()) - 1;
  g.rows = static_cast<int>(g.ys.size()) - 1;
  return g;
}

CellGrid CellGrid::split(int width, int height, int columns, int rows) {
  CellGrid g;
  g.xs = splitEdges(std::max(width, 0), columns);
  g.ys = splitEdges(std::max(height, 0), rows);
  g.columns = static_cast<int>(g.xs.size()) - 1;
  g.rows = static_cast<int>(g.ys.size()) - 1;
  return g;
}

CellOrder::CellOrder(const pixels::Raster& from, const pixels::Raster& to, CellGrid grid,
                     std::vector<std::uint16_t> levels, int softBand)
    : from_(from),
      to_(to),
      grid_(std::move(grid)),
      levels_(std::move(levels)),
      softBand_(std::max(softBand, 0)),
      weightWas_(kLevels),
      weightNow_(kLevels),
      weightAll_(kLevels),
      rowScratch_(static_cast<std::size_t>(std::max(grid_.columns, 0))),
      singlePixels_(grid_.singlePixels()) {
  levels_.resize(grid_.count(), 0);
  // Counting sort of each row: cells of one level stay in column order.
  byLevel_.resize(levels_.size());
  levelStart_.resize(static_cast<std::size_t>(grid_.rows) * (kLevels + 1));
  std::vector<std::uint32_t> counts(kLevels);
  for (int r = 0; r < grid_.rows; ++r) {
    const std::uint16_t* rowLevels = levels_.data() + static_cast<std::size_t>(r) * grid_.columns;
    std::fill(counts.begin(), counts.end(), 0);
    for (int c = 0; c < grid_.columns; ++c) ++counts[std::min<int>(rowLevels[c], kLevels - 1)];
    std::uint32_t* starts = levelStart_.data() + static_cast<std::size_t>(r) * (kLevels + 1);
    // Offsets count from the start of byLevel_, not of the row. In row 0, levels 5, 2, 5 give
    // starts[2] = 0, starts[3] to starts[5] = 1 and starts[6] = 3, and the columns come out as 1,
    // 0, 2.
    starts[0] = static_cast<std::uint32_t>(static_cast<std::size_t>(r) * grid_.columns);
    for (int l = 0; l < kLevels; ++l) starts[l + 1] = starts[l] + counts[l];
    std::copy(starts, starts + kLevels, counts.begin());  // next free place of each level
    for (int c = 0; c < grid_.columns; ++c) byLevel_[counts[std::min<int>(rowLevels[c], kLevels - 1)]++] = static_cast<std::uint16_t>(c);
  }
}

// The scale runs past kLevels by the soft band, so that at 100 percent even the highest level has
// faded completely. With a band of 100, 50 percent is position 550.
int CellOrder::position(int percent) const { return std::clamp(percent, 0, 100) * (kLevels + softBand_) / 100; }

// With a band of 100 at position 550, level 450 is fully To, level 500 is half mixed (weight 128)
// and level 550 is still From.
int CellOrder::weight(int level, int position) const {
  if (softBand_ == 0) return level < position ? kOpaque : 0;
  return std::clamp((position - level) * kOpaque / softBand_, 0, kOpaque);
}

bool CellOrder::drawCell(int column, int row, int weight, pixels::PixelView& frame) {
  const int x0 = grid_.xs[column], x1 = grid_.xs[column + 1], y0 = grid_.ys[row], y1 = grid_.ys[row + 1];
  const std::size_t bytes = static_cast<std::size_t>(x1 - x0) * sizeof(std::uint32_t);
  bool changed = false;
  for (int y = y0; y < y1; ++y) {
    std::uint32_t* out = frame.row(y) + x0;
    if (weight == 0 || weight == kOpaque) {
      // A whole picture: taken as changed (the pictures differ, or nothing shows).
      std::memcpy(out, (weight == 0 ? from_.row(y) : to_.row(y)) + x0, bytes);
      changed = true;
    } else {
      const std::uint32_t* a = from_.row(y) + x0;
      const std::uint32_t* b = to_.row(y) + x0;
      for (int i = 0; i < x1 - x0; ++i) {
        const std::uint32_t pixel = mixPixel(a[i], b[i], static_cast<std::uint32_t>(weight));
        changed |= out[i] != pixel;
        out[i] = pixel;
      }
    }
  }
  return changed;
}

void CellOrder::draw(int percent, pixels::PixelView frame, ChangeCollector& changes) {
  // Progress may also go back: the range between the two positions is found the same way, and its
  // cells then return towards From.
  const int was = shownPosition_, now = position(percent);
  shownPosition_ = now;
  if (was == now) return;
  // Only levels in [lo - band, hi) can look different at the two positions.
  const int lo = std::clamp(std::min(was, now) - softBand_, 0, kLevels);
  const int hi = std::clamp(std::max(was, now), 0, kLevels);
  for (int l = lo; l < hi; ++l) {
    weightWas_[l] = static_cast<std::uint16_t>(weight(l, was));
    weightNow_[l] = static_cast<std::uint16_t>(weight(l, now));
  }
  // Soft rows that are worked out whole need the weight of every level, not only of those in the
  // range.
  if (softBand_ > 0) {
    for (int l = 0; l < kLevels; ++l) weightAll_[l] = static_cast<std::uint32_t>(weight(l, now));
  }
  const std::uint16_t* weightNow = weightNow_.data();
  const std::uint16_t* weightWas = weightWas_.data();
  const int columns = grid_.columns;
  for (int r = 0; r < grid_.rows; ++r) {
    const std::uint32_t* starts = levelStart_.data() + static_cast<std::size_t>(r) * (kLevels + 1);
    // Levels are consecutive in the sorted row, so one subtraction counts the cells of levels lo
    // to hi - 1.
    const std::uint32_t touched = starts[hi] - starts[lo];
    if (touched == 0) continue;
    int first = columns, last = -1;
    if (singlePixels_) {
      const std::uint32_t* a = from_.row(r);
      const std::uint32_t* b = to_.row(r);
      std::uint32_t* out = frame.row(r);
      auto visit = [&](int c, int level) {
        const std::uint32_t w = weightNow[level];
        if (w == weightWas[level]) return;
        const std::uint32_t pixel = w == 0 ? a[c] : w == kOpaque ? b[c] : mixPixel(a[c], b[c], w);
        if (out[c] == pixel) return;
        out[c] = pixel;
        first = std::min(first, c);
        last = std::max(last, c);
      };
      // A row of 1920 pixels goes this way from 121 touched pixels on.
      if (touched * 16 > static_cast<std::uint32_t>(columns)) {
        // About one pixel or more in every cache line of the row: the whole
        // row is worked out anew, in order and without branches, which reads
        // the same memory but lets the processor fetch ahead; then only the
        // stretch from the first to the last changed pixel is written.
        const std::uint16_t* rowLevels = levels_.data() + static_cast<std::size_t>(r) * columns;
        std::uint32_t* row = rowScratch_.data();
        if (softBand_ == 0) {
          const std::uint32_t threshold = static_cast<std::uint32_t>(now);
          for (int c = 0; c < columns; ++c) {
            const std::uint32_t turned = 0u - static_cast<std::uint32_t>(rowLevels[c] < threshold);  // all ones or none
            row[c] = (b[c] & turned) | (a[c] & ~turned);
          }
        } else {
          for (int c = 0; c < columns; ++c) row[c] = mixPixel(a[c], b[c], weightAll_[rowLevels[c]]);
        }
        int from = 0, to = columns;
        while (from < to && out[from] == row[from]) ++from;
        while (to > from && out[to - 1] == row[to - 1]) --to;
        std::memcpy(out + from, row + from, static_cast<std::size_t>(to - from) * sizeof(std::uint32_t));
        // When nothing differs, from equals to, last stays -1 and the row is not reported.
        if (to > from) first = from, last = to - 1;
      } else {
        for (int l = lo; l < hi; ++l) {
          for (std::uint32_t k = starts[l]; k < starts[l + 1]; ++k) visit(byLevel_[k], l);
        }
      }
    } else {
      for (int l = lo; l < hi; ++l) {
        const int w = weightNow[l];
        if (w == weightWas[l]) continue;
        for (std::uint32_t k = starts[l]; k < starts[l + 1]; ++k) {
          const int c = byLevel_[k];
          if (drawCell(c, r, w, frame)) {
            first = std::min(first, c);
            last = std::max(last, c);
          }
        }
      }
    }
    // One span reaches from the first to the last changed cell, unchanged cells between them
    // included.
    if (last >= 0) changes.addBand(grid_.ys[r], grid_.ys[r + 1], Span{grid_.xs[first], grid_.xs[last + 1]});
  }
}

}  // namespace langyu::lumora
