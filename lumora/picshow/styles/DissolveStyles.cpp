// Dissolves: pixels or blocks turn at random moments, evenly or drifting
// across the screen.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// Blocks of size x size turning at random.
StyleEntry blocks(std::string_view name, int size) {
  return {"dissolve", name, [size](const StyleContext& c) {
            const CellGrid grid = CellGrid::over(c.width, c.height, size, size);
            ShowRandom random = c.random();
            std::vector<std::uint16_t> levels(grid.count());
            // Each block draws its level independently, so several may turn at the same moment and
            // the order is not a strict sequence as in a shuffle.
            for (std::uint16_t& level : levels) level = static_cast<std::uint16_t>(random.below(CellOrder::kLevels));
            return cells(c, grid, std::move(levels));
          }};
}

// Pixels turning at 70 % of place(x, y) (0 ... 1) plus 30 % of chance.
template <class Place>
std::unique_ptr<StyleDrawing> drifting(const StyleContext& c, Place place) {
  const CellGrid grid = CellGrid::over(c.width, c.height, 1, 1);
  ShowRandom random = c.random();
  std::vector<std::uint16_t> levels(grid.count());
  std::size_t i = 0;
  for (int y = 0; y < c.height; ++y) {
    // The levels are filled row by row, in step with i. A pixel at place 0.5 turns somewhere from
    // 0.35 to just under 0.65, and the sum stays below 1 as long as place does not exceed 1.
    for (int x = 0; x < c.width; ++x) levels[i++] = levelAt(0.7 * place(x, y) + 0.3 * random.below(1000) / 1000.0);
  }
  return cells(c, grid, std::move(levels));
}

// Smooth random blobs: two layers of value noise, on 2 x 2 blocks.
std::unique_ptr<StyleDrawing> blobs(const StyleContext& c) {
  const CellGrid grid = CellGrid::over(c.width, c.height, 2, 2);
  ShowRandom random = c.random();
  struct Lattice {
    int across, down;
    std::vector<double> values;
  };
  auto lattice = [&](int across, int down) {
    // Values sit on the corners of the lattice cells, so there is one more each way than there are
    // cells: 5 by 4 cells need 30 values.
    Lattice l{across, down, std::vector<double>(static_cast<std::size_t>(across + 1) * (down + 1))};
    for (double& v : l.values) v = random.below(1000) / 1000.0;
    return l;
  };
  // Both layers draw from the same random sequence, so swapping them would change the pattern.
  const Lattice coarse = lattice(5, 4), fine = lattice(13, 9);
  auto sample = [](const Lattice& l, double u, double v) {
    const double x = u * l.across, y = v * l.down;
    // The upper limit keeps i + 1 and j + 1 on the lattice even for u or v equal to 1.
    const int i = std::min(static_cast<int>(x), l.across - 1), j = std::min(static_cast<int>(y), l.down - 1);
    // The curve is flat at 0 and 1, so neighbouring cells join without a visible crease; 0.25
    // becomes 0.15625.
    auto smooth = [](double f) { return f * f * (3 - 2 * f); };
    const double fx = smooth(x - i), fy = smooth(y - j);
    auto at = [&](int a, int b) { return l.values[static_cast<std::size_t>(b) * (l.across + 1) + a]; };
    // Blends along the upper and lower side of the cell first, then between the two results.
    const double top = at(i, j) + (at(i + 1, j) - at(i, j)) * fx;
    const double bottom = at(i, j + 1) + (at(i + 1, j + 1) - at(i, j + 1)) * fx;
    return top + (bottom - top) * fy;
  };
  std::vector<double> noise(grid.count());
  double lo = 1e9, hi = -1e9;
  std::size_t k = 0;
  for (int j = 0; j < grid.rows; ++j) {
    for (int i = 0; i < grid.columns; ++i, ++k) {
      const double u = (i + 0.5) / grid.columns, v = (j + 0.5) / grid.rows;
      // The coarse layer sets the large shapes and the fine one, at 0.4 of its strength, roughens
      // their edges. The sum can go above 1, so its range is recorded for the scaling below.
      noise[k] = sample(coarse, u, v) + 0.4 * sample(fine, u, v);
      lo = std::min(lo, noise[k]);
      hi = std::max(hi, noise[k]);
    }
  }
  std::vector<std::uint16_t> levels(grid.count());
  // Stretching the noise to 0 ... 1 spreads the change over the whole transition: with lo = 0.3
  // and hi = 1.1, a value of 0.7 gets 0.5. If all values are equal, as with a single block, the
  // level is taken at 0 instead of dividing by zero.
  for (k = 0; k < noise.size(); ++k) levels[k] = levelAt(hi > lo ? (noise[k] - lo) / (hi - lo) : 0.0);
  return cells(c, grid, std::move(levels));
}

}  // namespace

std::vector<StyleEntry> dissolveStyles() {
  return {
      blocks("pixels", 1),
      blocks("2-pixel blocks", 2),
      blocks("4-pixel blocks", 4),
      blocks("8-pixel blocks", 8),
      blocks("16-pixel blocks", 16),
      blocks("32-pixel blocks", 32),
      {"dissolve", "drifting down", [](const StyleContext& c) {
         return drifting(c, [h = c.height](int, int y) { return (y + 0.5) / h; });
       }},
      {"dissolve", "drifting right", [](const StyleContext& c) {
         return drifting(c, [w = c.width](int x, int) { return (x + 0.5) / w; });
       }},
      {"dissolve", "spreading from the middle", [](const StyleContext& c) {
         return drifting(c, [w = c.width, h = c.height](int x, int y) {
           // Dividing by the distance to a corner keeps the place below 1, since pixel centres lie
           // inside the corners.
           return distance(x + 0.5 - w / 2.0, y + 0.5 - h / 2.0) / distance(w / 2.0, h / 2.0);
         });
       }},
      {"dissolve", "blobs", [](const StyleContext& c) { return blobs(c); }},
  };
}

}  // namespace langyu::lumora::styles
