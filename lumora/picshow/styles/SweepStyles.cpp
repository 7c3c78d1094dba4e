// Sweeps: clock hands, fans and a spiral turning over the screen, rain,
// interlaced lines, stairs of blocks and a grid of diamonds.

#include <numbers>

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;

// Single pixels, each turning at level(x, y) (0 ... 1).
template <class Level>
std::unique_ptr<StyleDrawing> pixelsAt(const StyleContext& c, Level level, int softBand = 0) {
  const CellGrid grid = CellGrid::over(c.width, c.height, 1, 1);
  std::vector<std::uint16_t> levels(grid.count());
  std::size_t i = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) levels[i++] = levelAt(level(x + 0.5, y + 0.5));
  }
  return cells(c, grid, std::move(levels), softBand);
}

// The clockwise angle of (x, y) around the middle, from twelve o'clock, as a
// fraction of a turn (0 ... 1).
double clockAngle(double x, double y, int w, int h) {
  const double a = fastAtan2(x - w / 2.0, h / 2.0 - y);
  return (a < 0 ? a + kTurn : a) / kTurn;
}

// Hands sweeping `blades` sectors at once from twelve o'clock; with a soft
// band, the edge behind the hand fades in.
StyleEntry clock(std::string_view name, int blades, bool clockwise, int softBand = 0) {
  return {"sweep", name, [blades, clockwise, softBand](const StyleContext& c) {
            return pixelsAt(
                c,
                [w = c.width, h = c.height, blades, clockwise](double x, double y) {
                  const double a = clockAngle(x, y, w, h) * blades;
                  const double f = a - std::floor(a);
                  return clockwise ? f : (f > 0 ? 1 - f : 0.0);
                },
                softBand);
          }};
}

}  // namespace

std::vector<StyleEntry> sweepStyles() {
  return {
      clock("radar sweep, clockwise", 1, true, CellOrder::kLevels / 8),
      clock("three sails, anticlockwise", 3, false),
      clock("two hands", 2, true),
      clock("windmill of four sails", 4, true),
      {"sweep", "fan from the bottom left corner", [](const StyleContext& c) {
         return pixelsAt(c, [h = c.height](double x, double y) { return fastAtan2(x, h - y) / (std::numbers::pi / 2); });
       }},
      {"sweep", "fan from the top left corner", [](const StyleContext& c) {
         return pixelsAt(c, [](double x, double y) { return fastAtan2(y, x) / (std::numbers::pi / 2); });
       }},
      {"sweep", "spiral out from the middle", [](const StyleContext& c) {
         return pixelsAt(c, [w = c.width, h = c.height](double x, double y) {
           constexpr int turns = 3;
           const double reach = distance(x - w / 2.0, y - h / 2.0) / distance(w / 2.0, h / 2.0);
           return (turns * reach + clockAngle(x, y, w, h)) / (turns + 1);
         });
       }},
      {"sweep", "rain", [](const StyleContext& c) {
         // Drops a few pixels wide run down at their own moments.
         const CellGrid grid = CellGrid::over(c.width, c.height, std::max(1, c.width / 192), 1);
         ShowRandom random = c.random();
         std::vector<double> start(static_cast<std::size_t>(grid.columns));
         for (double& s : start) s = random.below(1000) / 1000.0;
         std::vector<std::uint16_t> levels(grid.count());
         std::size_t i = 0;
         for (int y = 0; y < grid.rows; ++y) {
           for (int x = 0; x < grid.columns; ++x) levels[i++] = levelAt(0.4 * start[x] + 0.6 * (y + 0.5) / c.height);
         }
         return cells(c, grid, std::move(levels));
       }},
      {"sweep", "interlaced rows", [](const StyleContext& c) {
         // Even rows downwards over the first 60 %, odd rows upwards over the last 60 %.
         const CellGrid grid = CellGrid::over(c.width, c.height, c.width, 1);
         std::vector<std::uint16_t> levels(grid.count());
         for (int y = 0; y < grid.rows; ++y) {
           const double yn = (y + 0.5) / c.height;
           levels[y] = levelAt(y % 2 == 0 ? 0.6 * yn : 0.4 + 0.6 * (1 - yn));
         }
         return cells(c, grid, std::move(levels));
       }},
      {"sweep", "interlaced columns", [](const StyleContext& c) {
         const CellGrid grid = CellGrid::over(c.width, c.height, 1, c.height);
         std::vector<std::uint16_t> levels(grid.count());
         for (int x = 0; x < grid.columns; ++x) {
           const double xn = (x + 0.5) / c.width;
           levels[x] = levelAt(x % 2 == 0 ? 0.6 * xn : 0.4 + 0.6 * (1 - xn));
         }
         return cells(c, grid, std::move(levels));
       }},
      {"sweep", "stairs of blocks", [](const StyleContext& c) {
         const CellGrid grid = CellGrid::split(c.width, c.height, 15, 11);
         std::vector<std::uint16_t> levels(grid.count());
         const double steps = grid.columns + grid.rows - 1;
         std::size_t k = 0;
         for (int j = 0; j < grid.rows; ++j) {
           for (int i = 0; i < grid.columns; ++i) levels[k++] = levelAt((i + j + static_cast<double>(j) / grid.rows) / steps);
         }
         return cells(c, grid, std::move(levels));
       }},
      {"sweep", "grid of diamonds", [](const StyleContext& c) {
         const double cw = std::max(1.0, c.width / 8.0), ch = std::max(1.0, c.height / 6.0);
         return pixelsAt(c, [cw, ch](double x, double y) {
           const double fx = x / cw - std::floor(x / cw), fy = y / ch - std::floor(y / ch);
           return (std::abs(fx - 0.5) + std::abs(fy - 0.5));  // 0 in a cell's middle, 1 at its corners
         });
       }},
  };
}

}  // namespace langyu::lumora::styles
