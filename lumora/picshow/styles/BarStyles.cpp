// Bars (the new picture appears in bars or lines, in place) and shreds (strips
// of the pictures slide in or out on their own).

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// Whole bars of cellWidth x cellHeight appear one by one in a random order.
std::unique_ptr<StyleDrawing> randomBars(const StyleContext& c, int cellWidth, int cellHeight) {
  // Callers pass the full width or the full height as one side of the cell, so the grid is a
  // single column or row and each cell is a whole bar. The shuffle gives each bar its own place,
  // which levelOf turns into the level at which it appears.
  const CellGrid grid = CellGrid::over(c.width, c.height, cellWidth, cellHeight);
  ShowRandom random = c.random();
  const int n = static_cast<int>(grid.count());
  const std::vector<int> order = shuffled(n, random);
  std::vector<std::uint16_t> levels(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) levels[i] = levelOf(order[i], n);
  return cells(c, grid, std::move(levels));
}

// A start time in [0, spread) for each of n parts.
std::vector<double> randomDelays(const StyleContext& c, int n, double spread) {
  ShowRandom random = c.random();
  std::vector<double> delays(static_cast<std::size_t>(std::max(n, 1)));
  // Delays come in steps of a thousandth of `spread`: with a spread of 0.5, a draw of 400 gives
  // 0.2 and a draw of 999 gives 0.4995.
  for (double& d : delays) d = spread * random.below(1000) / 1000.0;
  return delays;
}

// Start times rising evenly from 0 to `spread` over n parts.
std::vector<double> evenDelays(int n, double spread) {
  std::vector<double> delays(static_cast<std::size_t>(std::max(n, 1)));
  // Dividing by n - 1 puts the last part exactly at `spread`: 5 parts over 0.5 start at 0, 0.125,
  // 0.25, 0.375 and 0.5. A single part starts at 0, which also avoids dividing by zero.
  for (int i = 0; i < n; ++i) delays[i] = n > 1 ? spread * i / (n - 1) : 0.0;
  return delays;
}

// Vertical strips of the new picture slide down from the top, each after its delay.
std::unique_ptr<StyleDrawing> stripsDown(const StyleContext& c, const Slats& strips, std::vector<double> delays) {
  // The lambda is called for each row after this function has returned, so it holds the strips and
  // delays by value.
  return rows(c, [h = c.height, strips, delays = std::move(delays)](double t, Row& r) {
    for (int k = 0; k < strips.n; ++k) {
      // Each strip runs for half of the time, so a delay must not exceed 0.5 or the strip would
      // not have arrived at t = 1.
      const int e = share(stagger(t, delays[k], 0.5), h);
      // The strip's lower end comes in first: with h = 100 and e = 30, row 0 shows picture row 70
      // and row 29 shows row 99. At e = h the offset is 0 and the strip is in place.
      if (r.y() < e) r.put(strips.start(k), strips.end(k), to(r, 0, e - h));
    }
  });
}

// Horizontal strips of the new picture slide in from one side (sx -1: from the left), each after its delay.
std::unique_ptr<StyleDrawing> stripsAcross(const StyleContext& c, const Slats& strips, std::vector<double> delays,
                                           int sx) {
  return rows(c, [w = c.width, strips, delays = std::move(delays), sx](double t, Row& r) {
    const int k = strips.of(r.y());
    const int d = share(stagger(t, delays[k], 0.5), w);
    // The remaining offset, which shrinks to 0. With w = 100 and d = 30, sx = -1 gives -70 and the
    // columns 0 to 29, while sx = 1 gives 70 and the columns 70 to 99.
    const int dx = sx * (w - d);
    r.put(std::max(dx, 0), std::min(w + dx, w), to(r, dx));
  });
}

}  // namespace

std::vector<StyleEntry> barStyles() {
  return {
      {"bars", "random horizontal bars", [](const StyleContext& c) {
         // About 30 bars. For pictures lower than 30 pixels the division gives 0, so the bar
         // height is raised to 1.
         return randomBars(c, c.width, std::max(1, c.height / 30));
       }},
      {"bars", "random vertical bars", [](const StyleContext& c) {
         return randomBars(c, std::max(1, c.width / 40), c.height);
       }},
      {"bars", "random lines", [](const StyleContext& c) { return randomBars(c, c.width, 1); }},
      {"bars", "random columns", [](const StyleContext& c) { return randomBars(c, 1, c.height); }},
      {"bars", "horizontal bars from left, ragged", [](const StyleContext& c) {
         // There are never more bars than pixels to share out, so none is left without a row, and
         // there is at least one.
         const Slats bars{std::max(1, std::min(24, c.height)), c.height};
         return rows(c, [w = c.width, bars, delays = randomDelays(c, bars.n, 0.5)](double t, Row& r) {
           // A row lies in one bar only, so a single delay settles how far it is covered.
           r.put(0, grow(stagger(t, delays[bars.of(r.y())], 0.5), w), to(r));
         });
       }},
      {"bars", "vertical bars from top, ragged", [](const StyleContext& c) {
         const Slats bars{std::max(1, std::min(24, c.width)), c.width};
         return rows(c, [h = c.height, bars, delays = randomDelays(c, bars.n, 0.5)](double t, Row& r) {
           // A row crosses all the vertical bars, so each is tested with its own delay.
           for (int k = 0; k < bars.n; ++k) {
             if (r.y() < grow(stagger(t, delays[k], 0.5), h)) r.put(bars.start(k), bars.end(k), to(r));
           }
         });
       }},
      {"bars", "comb of horizontal bars", [](const StyleContext& c) {
         const Slats bars{std::max(1, std::min(16, c.height)), c.height};
         return rows(c, [w = c.width, bars](double t, Row& r) {
           const int g = grow(t, w);
           // Even bars grow from the left edge and odd ones from the right, both to the same
           // length, so the two sets pass each other at half the width.
           if (bars.of(r.y()) % 2 == 0) {
             r.put(0, g, to(r));
           } else {
             r.put(w - g, w, to(r));
           }
         });
       }},
      {"bars", "comb of vertical bars", [](const StyleContext& c) {
         const Slats bars{std::max(1, std::min(16, c.width)), c.width};
         return rows(c, [h = c.height, bars](double t, Row& r) {
           const int g = grow(t, h);
           for (int k = 0; k < bars.n; ++k) {
             if (k % 2 == 0 ? r.y() < g : r.y() >= h - g) r.put(bars.start(k), bars.end(k), to(r));
           }
         });
       }},
      // Shreds.
      {"shreds", "strips in from top and bottom by turns", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(20, c.width)), c.width};
         return rows(c, [h = c.height, strips](double t, Row& r) {
           const int e = share(t, h);
           for (int k = 0; k < strips.n; ++k) {
             // Even strips come down from above and odd ones up from below. With h = 100 and e =
             // 30, even strips cover rows 0 to 29 with picture rows 70 to 99, and odd strips cover
             // rows 70 to 99 with picture rows 0 to 29.
             if (k % 2 == 0 && r.y() < e) r.put(strips.start(k), strips.end(k), to(r, 0, e - h));
             if (k % 2 == 1 && r.y() >= h - e) r.put(strips.start(k), strips.end(k), to(r, 0, h - e));
           }
         });
       }},
      {"shreds", "strips in from left and right by turns", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(16, c.height)), c.height};
         return rows(c, [w = c.width, strips](double t, Row& r) {
           const int d = share(t, w);
           if (strips.of(r.y()) % 2 == 0) {
             r.put(0, d, to(r, d - w));
           } else {
             r.put(w - d, w, to(r, w - d));
           }
         });
       }},
      {"shreds", "old strips out up and down by turns", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(20, c.width)), c.width};
         return rows(c, [h = c.height, strips](double t, Row& r) {
           const int e = share(t, h);
           // The new picture goes down first because the old strips are laid over it; filling
           // afterwards would wipe them out.
           r.fill(to(r));
           for (int k = 0; k < strips.n; ++k) {
             // An even strip has moved up by e, so row y shows old row y + e, and the last e rows
             // are left to the new picture.
             if (k % 2 == 0 && r.y() < h - e) r.put(strips.start(k), strips.end(k), from(r, 0, -e));
             if (k % 2 == 1 && r.y() >= e) r.put(strips.start(k), strips.end(k), from(r, 0, e));
           }
         });
       }},
      {"shreds", "old strips out left and right by turns", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(16, c.height)), c.height};
         return rows(c, [w = c.width, strips](double t, Row& r) {
           const int d = share(t, w);
           r.fill(to(r));
           if (strips.of(r.y()) % 2 == 0) {
             // The strip has moved left by d, which uncovers the last d columns.
             r.put(0, w - d, from(r, -d));
           } else {
             r.put(d, w, from(r, d));
           }
         });
       }},
      {"shreds", "strips fall in one after another", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(20, c.width)), c.width};
         // The last strip starts at 0.5 and needs the other half of the time to land, so it
         // arrives just at t = 1.
         return stripsDown(c, strips, evenDelays(strips.n, 0.5));
       }},
      {"shreds", "strips in from left one after another", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(16, c.height)), c.height};
         return stripsAcross(c, strips, evenDelays(strips.n, 0.5), -1);
       }},
      {"shreds", "strips fall in at random", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(20, c.width)), c.width};
         return stripsDown(c, strips, randomDelays(c, strips.n, 0.5));
       }},
      {"shreds", "strips in from right at random", [](const StyleContext& c) {
         const Slats strips{std::max(1, std::min(16, c.height)), c.height};
         return stripsAcross(c, strips, randomDelays(c, strips.n, 0.5), 1);
       }},
  };
}

}  // namespace langyu::lumora::styles
