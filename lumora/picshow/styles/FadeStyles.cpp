// Fades: the pictures mix, over the whole screen or along a soft edge.

#include "picshow/PixelMix.h"
#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// Clamping comes first because softDown passes values below 0 and above 1 for rows the edge has
// not reached or has already passed. A t of 0.5 gives half of kOpaque, rounded to the nearest
// whole weight.
int weightOf(double t) { return static_cast<int>(std::lround(clamp01(t) * kOpaque)); }

// Through a plain colour: the old picture fades to it over the first half,
// the new one out of it over the second.
StyleEntry through(std::string_view name, Layer colour) {
  return {"fade", name, [colour](const StyleContext& c) {
            return rows(c, [colour](double t, Row& r) {
              const Source plain = Source::solid(colour);
              if (t < 0.5) {
                // At t = 0.25 the weight is half, and near t = 0.5 it is full; the other branch
                // starts from the plain colour with weight 0, so the halves join without a jump.
                r.mix(0, r.width(), from(r), plain, weightOf(2 * t));
              } else {
                r.mix(0, r.width(), plain, to(r), weightOf(2 * t - 1));
              }
            });
          }};
}

// A soft edge `band` pixels wide crosses the screen; sx 1 from the left, -1 from the right.
StyleEntry softAcross(std::string_view name, int sx) {
  return {"fade", name, [sx](const StyleContext& c) {
            return rows(c, [w = c.width, sx](double t, Row& r) {
              // The edge travels w + band, so the whole band starts off the screen and ends beyond
              // it. With w = 1000 and t = 0.5, band is 200 and edge 600: columns up to 400 are
              // new, those from 600 on still old. The lower bound of 1 avoids dividing by zero
              // when w is below 5.
              const double band = std::max(1, w / 5), edge = t * (w + band);
              if (sx > 0) {
                r.ramp(0, w, from(r), to(r), edge * kOpaque / band, -kOpaque / band);
              } else {
                // Mirrored: the weight at x is (edge - (w - x)) / band, so it rises towards the
                // right side.
                r.ramp(0, w, from(r), to(r), (edge - w) * kOpaque / band, kOpaque / band);
              }
            });
          }};
}

StyleEntry softDown(std::string_view name, int sy) {
  return {"fade", name, [sy](const StyleContext& c) {
            return rows(c, [h = c.height, sy](double t, Row& r) {
              const double band = std::max(1, h / 5), edge = t * (h + band);
              // Distance of the row's middle from the side where the edge enters; with h = 100 and
              // sy -1, row 99 gives 0.5.
              const double y = sy > 0 ? r.y() + 0.5 : h - r.y() - 0.5;
              r.mix(0, r.width(), from(r), to(r), weightOf((edge - y) / band));
            });
          }};
}

}  // namespace

std::vector<StyleEntry> fadeStyles() {
  return {
      {"fade", "cross-fade", [](const StyleContext& c) {
         return rows(c, [](double t, Row& r) { r.mix(0, r.width(), from(r), to(r), weightOf(t)); });
       }},
      through("through black", Layer::Black),
      through("through white", Layer::White),
      softAcross("soft edge from left", 1),
      softDown("soft edge from top", 1),
      softAcross("soft edge from right", -1),
      softDown("soft edge from bottom", -1),
      {"fade", "soft circle out", [](const StyleContext& c) {
         const CellGrid grid = CellGrid::over(c.width, c.height, 1, 1);
         const double cx = c.width / 2.0, cy = c.height / 2.0, reach = std::hypot(cx, cy);
         std::vector<std::uint16_t> levels(grid.count());
         std::size_t i = 0;
         for (int y = 0; y < c.height; ++y) {
           // Dividing by the distance to a corner keeps every pixel centre below 1.
           for (int x = 0; x < c.width; ++x) levels[i++] = levelAt(distance(x + 0.5 - cx, y + 0.5 - cy) / reach);
         }
         return cells(c, grid, std::move(levels), CellOrder::kLevels / 5);
       }},
      {"fade", "soft edge from top left", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // The edge runs along x + y * w / h = const.
           const double band = std::max(1, w / 4), edge = t * (2.0 * w + band);
           // The last row shifts by almost w, so the far corner lies near 2 * w, which is why the
           // edge has to travel 2 * w + band.
           const double rowShift = (r.y() + 0.5) * w / h;
           r.ramp(0, w, from(r), to(r), (edge - rowShift) * kOpaque / band, -kOpaque / band);
         });
       }},
      {"fade", "soft dissolve", [](const StyleContext& c) {
         const CellGrid grid = CellGrid::over(c.width, c.height, 1, 1);
         ShowRandom random = c.random();
         std::vector<std::uint16_t> levels(grid.count());
         for (std::uint16_t& level : levels) level = static_cast<std::uint16_t>(random.below(CellOrder::kLevels));
         return cells(c, grid, std::move(levels), CellOrder::kLevels * 3 / 10);
       }},
  };
}

}  // namespace langyu::lumora::styles
