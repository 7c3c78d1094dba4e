#pragma once
// Transitions in which the frame is cut into cells (single pixels, blocks,
// bars) and every cell turns from the From picture to the To picture at its
// own moment: a dissolve, random bars, a clock hand, a spiral of blocks. Each
// cell has a level below kLevels; a cell has turned once the progress has
// passed its level. With a soft band, a cell instead fades over that many
// levels.
//
// When the transition starts, the cells of every row are sorted by level; a
// frame then visits, row by row, only the cells whose levels lie between the
// progress of the frame before and its own, and the pixels it touches lie in
// one row at a time.

#include <cstdint>
#include <vector>

#include "picshow/StyleDrawing.h"

namespace langyu::lumora {

// Cells in columns and rows with whole-pixel edges: column c covers x from
// xs[c] to xs[c + 1] - 1, row r covers y from ys[r] to ys[r + 1] - 1.
struct CellGrid {
  int columns = 0;
  int rows = 0;
  std::vector<int> xs, ys;

  // Cells of cellWidth x cellHeight from the top left; the last column and row may be cut.
  static CellGrid over(int width, int height, int cellWidth, int cellHeight);
  // Exactly `columns` x `rows` cells (fewer when the area has fewer pixels), as equal as whole pixels allow.
  static CellGrid split(int width, int height, int columns, int rows);

  std::size_t count() const { return static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows); }
  // Every cell a single pixel (the edges rise by one).
  bool singlePixels() const { return columns > 0 && rows > 0 && xs.back() == columns && ys.back() == rows; }
};

class CellOrder final : public StyleDrawing {
 public:
  static constexpr int kLevels = 1000;

  // `levels` holds one level (below kLevels) per cell, row by row.
  CellOrder(const pixels::Raster& from, const pixels::Raster& to, CellGrid grid, std::vector<std::uint16_t> levels,
            int softBand = 0);

  void draw(int percent, pixels::PixelView frame, ChangeCollector& changes) override;

 private:
  int position(int percent) const;                  // progress in levels
  int weight(int level, int position) const;        // 0 (From) ... 256 (To)
  // Draws a cell of more than one pixel at a weight; true when any of its pixels changed.
  bool drawCell(int column, int row, int weight, pixels::PixelView& frame);

  const pixels::Raster& from_;
  const pixels::Raster& to_;
  CellGrid grid_;
  std::vector<std::uint16_t> levels_;
  int softBand_;
  std::vector<std::uint16_t> byLevel_;      // each row's columns, sorted by level
  std::vector<std::uint32_t> levelStart_;  // per row, kLevels + 1 offsets into byLevel_
  int shownPosition_ = 0;
  std::vector<std::uint16_t> weightWas_, weightNow_;  // of the levels that may change in a frame
  std::vector<std::uint32_t> weightAll_;               // of every level, at the frame's progress
  std::vector<std::uint32_t> rowScratch_;
  bool singlePixels_;
};

}  // namespace langyu::lumora
