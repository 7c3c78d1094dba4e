// Zooms and stretches: a picture scaled into a rectangle that grows or
// shrinks (nearest pixel).

#include "picshow/StyleKit.h"

namespace langyu::lumora::styles {
namespace {

// The whole picture `layer` scaled into the rectangle (x0, y0, w, h) of the row's frame.
void scaledInto(Row& r, Layer layer, int x0, int y0, int w, int h, int pictureWidth, int pictureHeight) {
  if (w <= 0 || h <= 0 || r.y() < y0 || r.y() >= y0 + h) return;
  const int sourceRow =
      std::min(static_cast<int>((r.y() - y0 + 0.5) * pictureHeight / h), pictureHeight - 1);
  r.put(x0, x0 + w, Source::scaled(layer, sourceRow, x0, w, pictureWidth));
}

// Where a growing rectangle sits: ax, ay 0 (left / top), 1 (middle), 2 (right / bottom).
int anchored(int anchor, int size, int whole) { return anchor == 0 ? 0 : anchor == 1 ? (whole - size) / 2 : whole - size; }

// The new picture zooms in (scaled in both directions when scaleX / scaleY,
// full size otherwise) from the anchor.
StyleEntry zoomIn(std::string_view name, int ax, int ay, bool scaleX, bool scaleY) {
  return {"zoom", name, [ax, ay, scaleX, scaleY](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, ax, ay, scaleX, scaleY](double t, Row& r) {
              const int sw = scaleX ? share(t, w) : w, sh = scaleY ? share(t, h) : h;
              scaledInto(r, Layer::To, anchored(ax, sw, w), anchored(ay, sh, h), sw, sh, w, h);
            });
          }};
}

// The old picture shrinks into the middle and uncovers the new one.
StyleEntry zoomOut(std::string_view name, bool scaleX, bool scaleY) {
  return {"zoom", name, [scaleX, scaleY](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, scaleX, scaleY](double t, Row& r) {
              const int kw = scaleX ? share(1 - t, w) : w, kh = scaleY ? share(1 - t, h) : h;
              r.fill(to(r));
              scaledInto(r, Layer::From, (w - kw) / 2, (h - kh) / 2, kw, kh, w, h);
            });
          }};
}

// The old picture folds to the middle line over black, then the new one unfolds.
StyleEntry flip(std::string_view name, bool scaleX) {
  return {"zoom", name, [scaleX](const StyleContext& c) {
            return rows(c, [w = c.width, h = c.height, scaleX](double t, Row& r) {
              constexpr double fold = 0.4;
              const bool old = t < fold;
              const double part = old ? 1 - t / fold : (t - fold) / (1 - fold);
              const int sw = scaleX ? share(part, w) : w, sh = scaleX ? h : share(part, h);
              r.fill(Source::solid(Layer::Black));
              scaledInto(r, old ? Layer::From : Layer::To, (w - sw) / 2, (h - sh) / 2, sw, sh, w, h);
            });
          }};
}

}  // namespace

std::vector<StyleEntry> zoomStyles() {
  return {
      zoomIn("in from the middle", 1, 1, true, true),
      zoomOut("old out to the middle", true, true),
      zoomIn("in from the top left corner", 0, 0, true, true),
      zoomIn("in from the bottom right corner", 2, 2, true, true),
      zoomIn("stretch out from the middle column", 1, 1, true, false),
      zoomIn("stretch out from the middle row", 1, 1, false, true),
      zoomOut("old squeezed to the middle column", true, false),
      zoomOut("old squeezed to the middle row", false, true),
      flip("flip about the middle column", true),
      flip("flip about the middle row", false),
      zoomIn("stretch out from the left side", 0, 1, true, false),
      zoomIn("stretch out from the top", 1, 0, false, true),
  };
}

}  // namespace langyu::lumora::styles
