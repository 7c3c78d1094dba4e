// Circles: the new picture appears inside growing circles, or outside
// shrinking ones.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// Puts `s` on the columns of the row whose pixel centres lie strictly inside
// the ellipse around (cx, cy) with radii rx and ry, within [left, right).
void ellipseSpan(Row& r, double cx, double cy, double rx, double ry, const Source& s, int left, int right) {
  // A radius of 0 occurs at the start or end of the circle styles; nothing is drawn then, and the
  // division below is avoided.
  if (rx <= 0 || ry <= 0) return;
  const double dy = (r.y() + 0.5 - cy) / ry;
  // The row misses the ellipse or only touches it. Leaving here also keeps the square root below
  // from getting a negative number.
  if (dy * dy >= 1.0) return;
  // Half the chord at this height: for a circle of radius 10 and a row centre 6 away from the
  // middle, dy is 0.6 and half is 8.
  const double half = rx * std::sqrt(1.0 - dy * dy);
  r.put(std::max(centresAfter(cx - half), left), std::min(centresBefore(cx + half), right), s);
}

void circleSpan(Row& r, double cx, double cy, double radius, const Source& s) {
  ellipseSpan(r, cx, cy, radius, radius, s, 0, r.width());
}

// A grid of cells, each with a circle around its middle that grows (or, with
// `shrink`, a circle of the old picture that shrinks).
std::unique_ptr<StyleDrawing> circleGrid(const StyleContext& c, bool shrink) {
  const Slats across{std::max(1, std::min(4, c.width)), c.width};
  const Slats down{std::max(1, std::min(3, c.height)), c.height};
  return rows(c, [across, down, shrink](double t, Row& r) {
    const int j = down.of(r.y());
    const double top = down.start(j), bottom = down.end(j);
    // The old circles are drawn over the new picture, so it has to be in place first.
    if (shrink) r.fill(to(r));
    for (int i = 0; i < across.n; ++i) {
      const double left = across.start(i), right = across.end(i);
      // Half the cell's diagonal reaches its corners, and the extra pixel makes sure that a full
      // circle covers the cell. A 200 by 150 cell gives 125 + 1 = 126.
      const double reach = std::hypot((right - left) / 2, (bottom - top) / 2) + 1;
      const double radius = (shrink ? 1 - t : t) * reach;
      // A circle outgrows its cell before it reaches the corners, so it is clipped to the cell's
      // columns. No clipping by rows is needed, as each row draws only the circles of its own cell
      // row.
      ellipseSpan(r, (left + right) / 2, (top + bottom) / 2, radius, radius, shrink ? from(r) : to(r),
                  across.start(i), across.end(i));
    }
  });
}

}  // namespace

std::vector<StyleEntry> circleStyles() {
  return {
      {"circle", "out from the middle", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // The radius ends one pixel beyond the screen corners: 501 for 800 by 600.
           circleSpan(r, w / 2.0, h / 2.0, t * (std::hypot(w / 2.0, h / 2.0) + 1), to(r));
         });
       }},
      {"circle", "in to the middle", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           r.fill(to(r));
           circleSpan(r, w / 2.0, h / 2.0, (1 - t) * (std::hypot(w / 2.0, h / 2.0) + 1), from(r));
         });
       }},
      {"circle", "ellipse out", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // An ellipse with the screen's proportions passes through the corners when scaled by
           // the square root of 2, about 1.41421. The factor is slightly larger, so the corners
           // lie inside at t = 1.
           const double s = t * 1.4143;
           ellipseSpan(r, w / 2.0, h / 2.0, s * w / 2.0, s * h / 2.0, to(r), 0, w);
         });
       }},
      {"circle", "ellipse in", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const double s = (1 - t) * 1.4143;
           r.fill(to(r));
           ellipseSpan(r, w / 2.0, h / 2.0, s * w / 2.0, s * h / 2.0, from(r), 0, w);
         });
       }},
      {"circle", "out from the four corners", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // No point is farther from its nearest corner than half the diagonal, so this radius is
           // enough for the four circles to close over the middle. Where they overlap they draw
           // the same picture.
           const double radius = t * (std::hypot(w / 2.0, h / 2.0) + 1);
           for (double cy : {0.0, double(h)}) {
             for (double cx : {0.0, double(w)}) circleSpan(r, cx, cy, radius, to(r));
           }
         });
       }},
      {"circle", "out from the top left corner", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // A single corner has to reach the opposite one, so the radius grows to the whole
           // diagonal.
           circleSpan(r, 0, 0, t * (std::hypot(w, h) + 1), to(r));
         });
       }},
      {"circle", "grid of growing circles", [](const StyleContext& c) { return circleGrid(c, false); }},
      {"circle", "grid of shrinking circles", [](const StyleContext& c) { return circleGrid(c, true); }},
      {"circle", "rings", [](const StyleContext& c) {
         // Eight rings around the middle, each filling from its inner edge outwards.
         const CellGrid grid = CellGrid::over(c.width, c.height, 1, 1);
         const double cx = c.width / 2.0, cy = c.height / 2.0, ring = (std::hypot(cx, cy) + 1) / 8;
         std::vector<std::uint16_t> levels(grid.count());
         std::size_t i = 0;
         for (int y = 0; y < c.height; ++y) {
           for (int x = 0; x < c.width; ++x) {
             // The whole part of d is the ring and the fraction is the place within it, which
             // becomes the level. At 800 by 600 a ring is 62.625 wide, so a pixel 100 from the
             // middle has d of about 1.6 and turns at about 0.6.
             const double d = distance(x + 0.5 - cx, y + 0.5 - cy) / ring;
             levels[i++] = levelAt(d - std::floor(d));
           }
         }
         return cells(c, grid, std::move(levels));
       }},
      {"circle", "half circle rising from the bottom", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // The centre lies on the bottom edge, so the top corners are the farthest points and
           // set the final radius.
           circleSpan(r, w / 2.0, h, t * (std::hypot(w / 2.0, h) + 1), to(r));
         });
       }},
  };
}

}  // namespace langyu::lumora::styles
