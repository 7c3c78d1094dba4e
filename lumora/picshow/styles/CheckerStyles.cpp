// Checkerboards: a grid of cells that fill in two sets, and grids whose cells
// appear in a fixed or random order.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// The local progress of a checkerboard cell: the first set takes the first
// 60 % of the time, the second set the last 60 %.
double checkerLocal(double t, int i, int j) { return (i + j) % 2 == 0 ? clamp01(t / 0.6) : clamp01((t - 0.4) / 0.6); }

// Cells of a columns x rows grid appearing whole; placeOf(grid) gives each
// cell's place in the order (0 first), row by row. The grids have an odd
// number of cells, so that halfway through no order shows a plain half.
template <class PlaceOf>
std::unique_ptr<StyleDrawing> cellsInOrder(const StyleContext& c, int columns, int rows, PlaceOf placeOf) {
  const CellGrid grid = CellGrid::split(c.width, c.height, columns, rows);
  const std::vector<int> place = placeOf(grid);
  const int n = static_cast<int>(grid.count());
  std::vector<std::uint16_t> levels(grid.count());
  for (int k = 0; k < n; ++k) levels[k] = levelOf(place[k], n);
  return cells(c, grid, std::move(levels));
}

// Places from a rule place(i, j) for column i and row j.
template <class Rule>
std::vector<int> placesBy(const CellGrid& g, Rule place) {
  std::vector<int> places(g.count());
  for (int j = 0; j < g.rows; ++j) {
    for (int i = 0; i < g.columns; ++i) places[static_cast<std::size_t>(j) * g.columns + i] = place(i, j);
  }
  return places;
}

// The place of each cell on a spiral from the top left corner inwards.
std::vector<int> spiralOrder(int columns, int rows) {
  std::vector<int> place(static_cast<std::size_t>(columns) * rows, 0);
  int left = 0, top = 0, right = columns - 1, bottom = rows - 1, k = 0;
  auto at = [&](int i, int j) { place[static_cast<std::size_t>(j) * columns + i] = k++; };
  while (left <= right && top <= bottom) {
    for (int i = left; i <= right; ++i) at(i, top);
    for (int j = top + 1; j <= bottom; ++j) at(right, j);
    if (top < bottom) {
      for (int i = right - 1; i >= left; --i) at(i, bottom);
    }
    if (left < right) {
      for (int j = bottom - 1; j > top; --j) at(left, j);
    }
    ++left, ++top, --right, --bottom;
  }
  return place;
}

}  // namespace

std::vector<StyleEntry> checkerStyles() {
  return {
      {"checkerboard", "across", [](const StyleContext& c) {
         const Slats across{std::max(1, std::min(8, c.width)), c.width};
         const Slats down{std::max(1, std::min(6, c.height)), c.height};
         return rows(c, [across, down](double t, Row& r) {
           const int j = down.of(r.y());
           for (int i = 0; i < across.n; ++i) {
             r.put(across.start(i), across.start(i) + grow(checkerLocal(t, i, j), across.end(i) - across.start(i)), to(r));
           }
         });
       }},
      {"checkerboard", "down", [](const StyleContext& c) {
         const Slats across{std::max(1, std::min(8, c.width)), c.width};
         const Slats down{std::max(1, std::min(6, c.height)), c.height};
         return rows(c, [across, down](double t, Row& r) {
           const int j = down.of(r.y());
           for (int i = 0; i < across.n; ++i) {
             if (r.y() - down.start(j) < grow(checkerLocal(t, i, j), down.end(j) - down.start(j))) {
               r.put(across.start(i), across.end(i), to(r));
             }
           }
         });
       }},
      {"checkerboard", "cells at random, one set after the other", [](const StyleContext& c) {
         ShowRandom random = c.random();
         const CellGrid grid = CellGrid::split(c.width, c.height, 8, 6);
         std::vector<std::uint16_t> levels(grid.count());
         for (int j = 0; j < grid.rows; ++j) {
           for (int i = 0; i < grid.columns; ++i) {
             const int set = (i + j) % 2;
             levels[static_cast<std::size_t>(j) * grid.columns + i] =
                 static_cast<std::uint16_t>(set * CellOrder::kLevels / 2 + random.below(CellOrder::kLevels / 2));
           }
         }
         return cells(c, grid, std::move(levels));
       }},
      {"checkerboard", "random cells", [](const StyleContext& c) {
         return cellsInOrder(c, 15, 11, [&c](const CellGrid& g) {
           ShowRandom random = c.random();
           return shuffled(static_cast<int>(g.count()), random);
         });
       }},
      {"checkerboard", "spiral inwards", [](const StyleContext& c) {
         return cellsInOrder(c, 15, 11, [](const CellGrid& g) { return spiralOrder(g.columns, g.rows); });
       }},
      {"checkerboard", "spiral outwards", [](const StyleContext& c) {
         return cellsInOrder(c, 15, 11, [](const CellGrid& g) {
           std::vector<int> places = spiralOrder(g.columns, g.rows);
           for (int& p : places) p = static_cast<int>(places.size()) - 1 - p;
           return places;
         });
       }},
      {"checkerboard", "snake along the rows", [](const StyleContext& c) {
         return cellsInOrder(c, 15, 11, [](const CellGrid& g) {
           return placesBy(g, [&g](int i, int j) { return j * g.columns + (j % 2 == 0 ? i : g.columns - 1 - i); });
         });
       }},
      {"checkerboard", "snake down the columns", [](const StyleContext& c) {
         return cellsInOrder(c, 15, 11, [](const CellGrid& g) {
           return placesBy(g, [&g](int i, int j) { return i * g.rows + (i % 2 == 0 ? j : g.rows - 1 - j); });
         });
       }},
  };
}

}  // namespace langyu::lumora::styles
