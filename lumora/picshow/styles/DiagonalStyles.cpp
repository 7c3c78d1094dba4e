// Diagonals: edges that run across the screen at a slant, diamonds and
// slanted blinds.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// From a corner: a pixel turns once (its distance from the corner's sides, as
// fractions of the screen, added) is below 2t. mirrorX / mirrorY pick the corner.
StyleEntry fromCorner(std::string_view name, bool mirrorX, bool mirrorY) {
  return {"diagonal", name, [mirrorX, mirrorY](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, mirrorX, mirrorY](double t, Row& r) {
              const double yn = mirrorY ? (h - r.y() - 0.5) / h : (r.y() + 0.5) / h;
              const double reach = w * (2 * t - yn);  // columns from the corner's side
              if (mirrorX) {
                r.put(centresAfter(w - reach), w, to(r));
              } else {
                r.put(0, centresBefore(reach), to(r));
              }
            });
          }};
}

// Two corners at once, meeting along the other diagonal.
StyleEntry fromTwoCorners(std::string_view name, bool mirrorX) {
  return {"diagonal", name, [mirrorX](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, mirrorX](double t, Row& r) {
              const double yn = (r.y() + 0.5) / h;
              // Near corner: xn + yn < t; far corner: xn + yn >= 2 - t (xn mirrored when asked).
              const double nearEnd = w * (t - yn), farStart = w * (2 - t - yn);
              if (!mirrorX) {
                r.put(0, centresBefore(nearEnd), to(r));
                r.put(static_cast<int>(std::ceil(farStart - 0.5)), w, to(r));  // centres at or after farStart
              } else {
                r.put(centresAfter(w - nearEnd), w, to(r));
                r.put(0, centresAfter(w - farStart), to(r));
              }
            });
          }};
}

// Slats along u = x + y (or x - y), each filling from its start.
StyleEntry slantedBlinds(std::string_view name, bool rising) {
  return {"diagonal", name, [rising](const StyleContext& c) {
            const int slat = std::max(2, (c.width + c.height) / 12);
            return rows(c, [w = c.width, h = c.height, slat, rising](double t, Row& r) {
              const int shift = rising ? r.y() : h - 1 - r.y();  // u = x + shift
              const int g = grow(t, slat);
              for (int k = shift / slat; k * slat - shift < w; ++k) r.put(k * slat - shift, k * slat + g - shift, to(r));
            });
          }};
}

}  // namespace

std::vector<StyleEntry> diagonalStyles() {
  return {
      fromCorner("from top left", false, false),
      fromCorner("from top right", true, false),
      fromCorner("from bottom left", false, true),
      fromCorner("from bottom right", true, true),
      {"diagonal", "diamond out", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const double dyn = std::abs(r.y() + 0.5 - h / 2.0) / (h / 2.0), half = w / 2.0 * (2 * t - dyn);
           if (half > 0) r.put(centresAfter(w / 2.0 - half), centresBefore(w / 2.0 + half), to(r));
         });
       }},
      {"diagonal", "diamond in", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const double dyn = std::abs(r.y() + 0.5 - h / 2.0) / (h / 2.0), half = w / 2.0 * (2 * (1 - t) - dyn);
           r.fill(to(r));
           if (half > 0) r.put(centresAfter(w / 2.0 - half), centresBefore(w / 2.0 + half), from(r));
         });
       }},
      slantedBlinds("slanted blinds, rising", true),
      slantedBlinds("slanted blinds, falling", false),
      fromTwoCorners("from top left and bottom right", false),
      fromTwoCorners("from top right and bottom left", true),
      {"diagonal", "cross of diagonals out", [](const StyleContext& c) {
         return rows(c, [w = c.width, h = c.height](double t, Row& r) {
           const double yn = (r.y() + 0.5) / h, half = t / 2;
           // |xn - yn| < t/2 and |xn + yn - 1| < t/2.
           r.put(centresAfter(w * (yn - half)), centresBefore(w * (yn + half)), to(r));
           r.put(centresAfter(w * (1 - yn - half)), centresBefore(w * (1 - yn + half)), to(r));
         });
       }},
      {"diagonal", "saw-tooth edge from left", [](const StyleContext& c) {
         const int period = std::max(2, c.height / 6);
         return rows(c, [w = c.width, period](double t, Row& r) {
           const double amplitude = w / 8.0;
           const double phase = (r.y() % period + 0.5) / period;  // 0 ... 1
           const double tooth = std::abs(2 * phase - 1);
           r.put(0, centresBefore(t * (w + amplitude) - amplitude * tooth), to(r));
         });
       }},
  };
}

}  // namespace langyu::lumora::styles
