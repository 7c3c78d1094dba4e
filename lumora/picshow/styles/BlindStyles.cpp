// Blinds: the screen is cut into slats and the new picture is wiped into
// every slat at once (or one slat after another).

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

enum class Within { Forward, Backward, FromMiddle };

// The part [begin, end) of a slat of `length` pixels from `start` covered at t.
void slatPart(double t, int start, int length, Within how, int& begin, int& end) {
  // The covered length is the same for the three directions, which differ only in where it lies.
  // At full length each of them covers the whole slat.
  const int g = grow(t, length);
  switch (how) {
    case Within::Forward:
      begin = start, end = start + g;
      break;
    case Within::Backward:
      begin = start + length - g, end = start + length;
      break;
    case Within::FromMiddle:
      // The integer division puts an odd leftover pixel after the opening: a slat of 10 with g = 3
      // leaves 3 pixels before it and 4 behind.
      begin = start + (length - g) / 2, end = begin + g;
      break;
  }
}

// n horizontal slats; slat k starts after delay k * stagger / (n - 1).
StyleEntry horizontal(std::string_view name, int n, Within how, double staggerSpan = 0.0) {
  return {"blinds", name, [n, how, staggerSpan](const StyleContext& c) {
            // A low picture gets fewer slats than asked for, so that each has at least one row.
            const Slats slats{std::max(1, std::min(n, c.height)), c.height};
            return rows(c, [slats, how, staggerSpan](double t, Row& r) {
              const int k = slats.of(r.y());
              // Without a span all slats follow t together. With 0.5 and 8 slats, slat k starts at
              // 0.5 * k / 7 and runs for the remaining 0.5, so slat 7 starts at 0.5 and is done at
              // t = 1. A lone slat gets delay 0, since k / (n - 1) would be 0 / 0.
              const double local =
                  staggerSpan > 0 ? stagger(t, slats.n > 1 ? staggerSpan * k / (slats.n - 1) : 0.0, 1.0 - staggerSpan) : t;
              int begin = 0, end = 0;
              slatPart(local, slats.start(k), slats.end(k) - slats.start(k), how, begin, end);
              // Slats span the full width, so a row turns as a whole or not at all.
              if (r.y() >= begin && r.y() < end) r.fill(to(r));
            });
          }};
}

StyleEntry vertical(std::string_view name, int n, Within how, double staggerSpan = 0.0) {
  return {"blinds", name, [n, how, staggerSpan](const StyleContext& c) {
            const Slats slats{std::max(1, std::min(n, c.width)), c.width};
            return rows(c, [slats, how, staggerSpan](double t, Row& r) {
              // Unlike in horizontal(), a row crosses every slat, so the covered part is worked
              // out for each one.
              for (int k = 0; k < slats.n; ++k) {
                const double local =
                    staggerSpan > 0 ? stagger(t, slats.n > 1 ? staggerSpan * k / (slats.n - 1) : 0.0, 1.0 - staggerSpan)
                                    : t;
                int begin = 0, end = 0;
                slatPart(local, slats.start(k), slats.end(k) - slats.start(k), how, begin, end);
                r.put(begin, end, to(r));
              }
            });
          }};
}

}  // namespace

std::vector<StyleEntry> blindStyles() {
  return {
      horizontal("8 horizontal, downwards", 8, Within::Forward),
      horizontal("16 horizontal, downwards", 16, Within::Forward),
      horizontal("8 horizontal, upwards", 8, Within::Backward),
      horizontal("8 horizontal, opening from their middles", 8, Within::FromMiddle),
      vertical("8 vertical, rightwards", 8, Within::Forward),
      vertical("16 vertical, rightwards", 16, Within::Forward),
      vertical("8 vertical, leftwards", 8, Within::Backward),
      vertical("8 vertical, opening from their middles", 8, Within::FromMiddle),
      horizontal("8 horizontal, one after another", 8, Within::Forward, 0.5),
      vertical("8 vertical, one after another", 8, Within::Forward, 0.5),
      {"blinds", "8 by 8 crossed", [](const StyleContext& c) {
         const Slats across{std::max(1, std::min(8, c.height)), c.height};
         const Slats down{std::max(1, std::min(8, c.width)), c.width};
         return rows(c, [across, down](double t, Row& r) {
           const int k = across.of(r.y());
           // A row already reached by its horizontal slat is new over the full width, so the
           // vertical slats can be skipped. Elsewhere they show through: halfway, about half of
           // the rows are full and the others half covered, which makes three quarters new.
           if (r.y() - across.start(k) < grow(t, across.end(k) - across.start(k))) {
             r.fill(to(r));
             return;
           }
           for (int j = 0; j < down.n; ++j) r.put(down.start(j), down.start(j) + grow(t, down.end(j) - down.start(j)), to(r));
         });
       }},
      horizontal("32 horizontal, downwards", 32, Within::Forward),
  };
}

}  // namespace langyu::lumora::styles
