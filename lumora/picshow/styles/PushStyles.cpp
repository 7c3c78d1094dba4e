// Pushes: the new picture comes in from one side and pushes the old one out
// of the other. Diagonal pushes leave black where neither picture lies.

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// The new picture comes in from the side (sx, sy), each -1, 0 or 1: it lies
// at (sx, sy) times the part still to go, the old one moved on by the part done.
StyleEntry push(std::string_view name, int sx, int sy) {
  return {"push", name, [sx, sy](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, sx, sy](double t, Row& r) {
              const int doneX = share(t, w), doneY = share(t, h);
              const int newX = sx * (w - doneX), newY = sy * (h - doneY);
              const int oldX = -sx * doneX, oldY = -sy * doneY;
              r.fill(Source::solid(Layer::Black));
              if (r.y() >= oldY && r.y() < h + oldY) r.put(std::max(oldX, 0), std::min(w + oldX, w), from(r, oldX, oldY));
              if (r.y() >= newY && r.y() < h + newY) r.put(std::max(newX, 0), std::min(w + newX, w), to(r, newX, newY));
            });
          }};
}

}  // namespace

std::vector<StyleEntry> pushStyles() {
  return {
      push("to the right", -1, 0),      push("to the left", 1, 0),         push("downwards", 0, -1),
      push("upwards", 0, 1),            push("to bottom right", -1, -1),   push("to bottom left", 1, -1),
      push("to top right", -1, 1),      push("to top left", 1, 1),
  };
}

}  // namespace langyu::lumora::styles
