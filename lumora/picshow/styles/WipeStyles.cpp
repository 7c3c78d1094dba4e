// Wipes: the new picture appears in place behind an edge that moves over the
// screen.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {

// The new picture is drawn without an offset, so it stands still while the painted span grows.
// Pixels outside the span are not touched and keep the old picture; only "box in" paints the old
// picture itself.
std::vector<StyleEntry> wipeStyles() {
  return {
      {"wipe", "from left", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) { r.put(0, grow(t, w), to(r)); });
       }},
      {"wipe", "from right", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) { r.put(w - grow(t, w), w, to(r)); });
       }},
      {"wipe", "from top", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           // An edge moving up or down takes a row whole or leaves it alone, so a test on r.y()
           // replaces a column span.
           if (r.y() < grow(t, h)) r.fill(to(r));
         });
       }},
      {"wipe", "from bottom", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           if (r.y() >= h - grow(t, h)) r.fill(to(r));
         });
       }},
      {"wipe", "from top left corner", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // Width and height grow by their own shares, so the box keeps the screen's proportions:
           // 1600 x 900 at half way gives 800 x 450.
           if (r.y() < grow(t, h)) r.put(0, grow(t, w), to(r));
         });
       }},
      {"wipe", "from top right corner", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           if (r.y() < grow(t, h)) r.put(w - grow(t, w), w, to(r));
         });
       }},
      {"wipe", "from bottom left corner", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           if (r.y() >= h - grow(t, h)) r.put(0, grow(t, w), to(r));
         });
       }},
      {"wipe", "from bottom right corner", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           if (r.y() >= h - grow(t, h)) r.put(w - grow(t, w), w, to(r));
         });
       }},
      {"wipe", "out from the middle column", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) {
           // Halving rounds down: w = 801 and g = 400 give x0 = 200, leaving 201 columns on the
           // right. At g = w, x0 is 0 and the row is covered.
           const int g = grow(t, w), x0 = (w - g) / 2;
           r.put(x0, x0 + g, to(r));
         });
       }},
      {"wipe", "in from left and right", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) {
           // Rounding up lets the sides meet on odd widths: w = 801 gives up to 401 columns from
           // each side, both covering column 400. With w / 2 that column would stay old.
           const int g = grow(t, (w + 1) / 2);
           r.put(0, g, to(r));
           r.put(w - g, w, to(r));
         });
       }},
      {"wipe", "out from the middle row", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           const int g = grow(t, h), y0 = (h - g) / 2;
           if (r.y() >= y0 && r.y() < y0 + g) r.fill(to(r));
         });
       }},
      {"wipe", "in from top and bottom", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           // Rounded up for the same reason, here for the middle row of an odd height.
           const int g = grow(t, (h + 1) / 2);
           if (r.y() < g || r.y() >= h - g) r.fill(to(r));
         });
       }},
      {"wipe", "box out", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const int gw = grow(t, w), gh = grow(t, h), x0 = (w - gw) / 2, y0 = (h - gh) / 2;
           if (r.y() >= y0 && r.y() < y0 + gh) r.put(x0, x0 + gw, to(r));
         });
       }},
      {"wipe", "box in", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // kw and kh are what remains of the old picture: with w = 1600 and 400 columns grown,
           // kw is 1200 and x0 is 200.
           const int kw = w - grow(t, w), kh = h - grow(t, h), x0 = (w - kw) / 2, y0 = (h - kh) / 2;
           // This must precede the old picture's box, which it would otherwise wipe out.
           r.fill(to(r));
           if (r.y() >= y0 && r.y() < y0 + kh) r.put(x0, x0 + kw, from(r));
         });
       }},
      {"wipe", "cross out", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const int gw = grow(t, w), gh = grow(t, h), x0 = (w - gw) / 2, y0 = (h - gh) / 2;
           // Rows inside the horizontal bar are new from side to side; the rest get only the
           // upright bar's columns.
           if (r.y() >= y0 && r.y() < y0 + gh) {
             r.fill(to(r));
           } else {
             r.put(x0, x0 + gw, to(r));
           }
         });
       }},
      {"wipe", "in from the four corners", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // Both sizes round up, so the four boxes also close over a middle row and column.
           const int cw = grow(t, (w + 1) / 2), ch = grow(t, (h + 1) / 2);
           if (r.y() < ch || r.y() >= h - ch) {
             r.put(0, cw, to(r));
             r.put(w - cw, w, to(r));
           }
         });
       }},
  };
}

}  // namespace langyu::lumora::styles
