#include "picshow/CellOrder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "picshow/PixelMix.h"

namespace langyu::lumora {

namespace {

std::vector<int> uniformEdges(int size, int cell) {
  std::vector<int> edges;
  for (int p = 0; p < size; p += cell) edges.push_back(p);
  edges.push_back(size);
  return edges;
}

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
      grid_(grid),
      levels_(std::move(levels)),
      softBand_(std::max(softBand, 0)),
      levelStart_(kLevels + 1, 0),
      firstColumn_(static_cast<std::size_t>(grid.rows), INT_MAX),
      lastColumn_(static_cast<std::size_t>(grid.rows), -1),
      weightWas_(kLevels),
      weightNow_(kLevels),
      singlePixels_(grid_.singlePixels()) {
  levels_.resize(grid_.count(), 0);
  for (std::uint16_t& level : levels_) level = std::min<std::uint16_t>(level, kLevels - 1);
  // Counting sort: cells of one level stay in memory order.
  std::vector<std::uint32_t> counts(kLevels, 0);
  for (std::uint16_t level : levels_) ++counts[level];
  for (int l = 0; l < kLevels; ++l) levelStart_[l + 1] = levelStart_[l] + counts[l];
  byLevel_.resize(levels_.size());
  std::vector<std::uint32_t> next(levelStart_.begin(), levelStart_.end() - 1);
  std::size_t i = 0;
  for (int r = 0; r < grid_.rows; ++r) {
    for (int c = 0; c < grid_.columns; ++c, ++i) {
      byLevel_[next[levels_[i]]++] = static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(c);
    }
  }
}

int CellOrder::position(int percent) const { return std::clamp(percent, 0, 100) * (kLevels + softBand_) / 100; }

int CellOrder::weight(int level, int position) const {
  if (softBand_ == 0) return level < position ? kOpaque : 0;
  return std::clamp((position - level) * kOpaque / softBand_, 0, kOpaque);
}

bool CellOrder::drawCell(int column, int row, int weight, pixels::PixelView& frame) {
  if (singlePixels_) {
    const std::uint32_t pixel = mixPixel(from_.pixel(column, row), to_.pixel(column, row), static_cast<std::uint32_t>(weight));
    const bool changed = frame.at(column, row) != pixel;
    frame.at(column, row) = pixel;
    return changed;
  }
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

void CellOrder::note(int column, int row) {
  firstColumn_[row] = std::min(firstColumn_[row], column);
  lastColumn_[row] = std::max(lastColumn_[row], column);
}

void CellOrder::draw(int percent, pixels::PixelView frame, ChangeCollector& changes) {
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
  const std::uint32_t begin = levelStart_[lo], end = levelStart_[hi];

  if (static_cast<std::size_t>(end - begin) * 4 < levels_.size()) {
    // Few cells: visit them level by level.
    for (int l = lo; l < hi; ++l) {
      const int w = weightNow_[l];
      if (w == weightWas_[l]) continue;
      for (std::uint32_t k = levelStart_[l]; k < levelStart_[l + 1]; ++k) {
        const int r = static_cast<int>(byLevel_[k] >> 16), c = static_cast<int>(byLevel_[k] & 0xFFFFu);
        if (drawCell(c, r, w, frame)) note(c, r);
      }
    }
  } else {
    // Many cells: visit all of them in memory order.
    std::size_t i = 0;
    for (int r = 0; r < grid_.rows; ++r) {
      for (int c = 0; c < grid_.columns; ++c, ++i) {
        const int l = levels_[i];
        if (l < lo || l >= hi || weightNow_[l] == weightWas_[l]) continue;
        if (drawCell(c, r, weightNow_[l], frame)) note(c, r);
      }
    }
  }

  for (int r = 0; r < grid_.rows; ++r) {
    if (lastColumn_[r] < 0) continue;
    changes.addBand(grid_.ys[r], grid_.ys[r + 1], Span{grid_.xs[firstColumn_[r]], grid_.xs[lastColumn_[r] + 1]});
    firstColumn_[r] = INT_MAX;
    lastColumn_[r] = -1;
  }
}

}  // namespace langyu::lumora
