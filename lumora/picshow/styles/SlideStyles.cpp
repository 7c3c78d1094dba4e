// Slides (the new picture moves in over the old one), reveals (the old picture
// moves away and uncovers the new one in place) and doors (pictures split in
// halves or quarters that move apart or together).

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// The new picture slides in from the side (sx, sy), each -1, 0 or 1.
StyleEntry slideIn(std::string_view name, int sx, int sy) {
  return {"slide", name, [sx, sy](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, sx, sy](double t, Row& r) {
              // The offset shrinks to 0 as t grows: with w = 800, sx = -1 and a share of 200, dx
              // is -600 and the new picture covers columns 0 to 199.
              const int dx = sx * (w - share(t, w)), dy = sy * (h - share(t, h));
              // The new picture lies at (dx, dy) and covers what it reaches.
              if (r.y() < dy || r.y() >= h + dy) return;
              // The moving picture hangs over one side, so its span is cut to the screen.
              r.put(std::max(dx, 0), std::min(w + dx, w), to(r, dx, dy));
            });
          }};
}

// The old picture moves away towards (sx, sy) and uncovers the new one.
StyleEntry reveal(std::string_view name, int sx, int sy) {
  return {"reveal", name, [sx, sy](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, sx, sy](double t, Row& r) {
              const int dx = sx * share(t, w), dy = sy * share(t, h);
              // The new picture goes down first, because the old one is then painted over it; rows
              // the old one has left return with the new picture alone.
              r.fill(to(r));
              if (r.y() < dy || r.y() >= h + dy) return;
              r.put(std::max(dx, 0), std::min(w + dx, w), from(r, dx, dy));
            });
          }};
}

}  // namespace

std::vector<StyleEntry> slideStyles() {
  std::vector<StyleEntry> list = {
      slideIn("in from left", -1, 0),         slideIn("in from right", 1, 0),
      slideIn("in from top", 0, -1),          slideIn("in from bottom", 0, 1),
      slideIn("in from top left", -1, -1),    slideIn("in from top right", 1, -1),
      slideIn("in from bottom left", -1, 1),  slideIn("in from bottom right", 1, 1),
      reveal("old out to the right", 1, 0),   reveal("old out to the left", -1, 0),
      reveal("old out downwards", 0, 1),      reveal("old out upwards", 0, -1),
      reveal("old out to bottom right", 1, 1), reveal("old out to bottom left", -1, 1),
      reveal("old out to top right", 1, -1),  reveal("old out to top left", -1, -1),
  };
  const std::vector<StyleEntry> doors = {
      {"door", "old halves open sideways", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) {
           // The right half takes the odd column (801 splits into 400 and 401), and each half
           // moves by a share of its own width, so both finish together.
           const int hw = w / 2, dl = share(t, hw), dr = share(t, w - hw);
           r.fill(to(r));
           // With w = 800 and half the way done, dl is 200: columns 0 to 199 show old columns 200
           // to 399, the outer part having left the screen.
           r.put(0, hw - dl, from(r, -dl));
           r.put(hw + dr, w, from(r, dr));
         });
       }},
      {"door", "old halves open up and down", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           const int hh = h / 2, du = share(t, hh), dd = share(t, h - hh);
           r.fill(to(r));
           // The two tests cannot both hold, since hh - du is never above hh + dd; rows between
           // them keep the new picture.
           if (r.y() < hh - du) r.fill(from(r, 0, -du));
           if (r.y() >= hh + dd) r.fill(from(r, 0, dd));
         });
       }},
      {"door", "new halves close sideways", [](const StyleContext& c) {
         return rows(c, [w = c.width](double t, Row& r) {
           const int hw = w / 2, el = share(t, hw), er = share(t, w - hw);
           // The inner part of the half enters first: with hw = 400 and el = 200 the offset is
           // -200, so columns 0 to 199 show new columns 200 to 399. At el = hw the offset is 0 and
           // the half is in place.
           r.put(0, el, to(r, el - hw));
           r.put(w - er, w, to(r, (w - er) - hw));
         });
       }},
      {"door", "new halves close from top and bottom", [](const StyleContext& c) {
         return rows(c, [h = c.height](double t, Row& r) {
           const int hh = h / 2, eu = share(t, hh), ed = share(t, h - hh);
           // Same scheme along the height; rows in neither strip are left unpainted and keep the
           // old picture.
           if (r.y() < eu) r.fill(to(r, 0, eu - hh));
           if (r.y() >= h - ed) r.fill(to(r, 0, (h - ed) - hh));
         });
       }},
      {"door", "old quarters out to the corners", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const int hw = w / 2, hh = h / 2;
           const int dx1 = share(t, hw), dx2 = share(t, w - hw), dy1 = share(t, hh), dy2 = share(t, h - hh);
           r.fill(to(r));
           int dy = 0;
           // The row decides the vertical offset for both quarters on it; a row in the gap returns
           // with the new picture already filled in.
           if (r.y() < hh - dy1) {
             dy = -dy1;
           } else if (r.y() >= hh + dy2) {
             dy = dy2;
           } else {
             return;
           }
           r.put(0, hw - dx1, from(r, -dx1, dy));
           r.put(hw + dx2, w, from(r, dx2, dy));
         });
       }},
      {"door", "new quarters in from the corners", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const int hw = w / 2, hh = h / 2;
           const int ex1 = share(t, hw), ex2 = share(t, w - hw), ey1 = share(t, hh), ey2 = share(t, h - hh);
           int dy = 0;
           // Unlike the opening quarters, nothing is filled beforehand, so gap rows stay old. With
           // hh = 300 and ey1 = 100, dy is -200 and row 0 shows new row 200.
           if (r.y() < ey1) {
             dy = ey1 - hh;
           } else if (r.y() >= h - ey2) {
             dy = (h - ey2) - hh;
           } else {
             return;
           }
           r.put(0, ex1, to(r, ex1 - hw, dy));
           r.put(w - ex2, w, to(r, (w - ex2) - hw, dy));
         });
       }},
      {"door", "old halves shear apart", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           // Each half travels the full height, so d is a share of h, not of hh; the left half
           // goes up and the right one down.
           const int hw = w / 2, d = share(t, h);
           r.fill(to(r));
           if (r.y() < h - d) r.put(0, hw, from(r, 0, -d));
           if (r.y() >= d) r.put(hw, w, from(r, 0, d));
         });
       }},
      {"door", "new halves shear together", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const int hw = w / 2, e = share(t, h);
           // With h = 600 and e = 150, the left half's rows 0 to 149 show new rows 450 to 599,
           // while on the right rows 450 to 599 show new rows 0 to 149.
           if (r.y() < e) r.put(0, hw, to(r, 0, e - h));
           if (r.y() >= h - e) r.put(hw, w, to(r, 0, h - e));
         });
       }},
  };
  // The doors go behind the slides and reveals; since the list is const, its entries are copied.
  list.insert(list.end(), doors.begin(), doors.end());
  return list;
}

}  // namespace langyu::lumora::styles
