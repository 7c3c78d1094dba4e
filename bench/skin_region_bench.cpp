// BuildSkinRegion on a realistic skin: a round dial with tick marks on a
// key-colour background, at the usual 128 x 128 and at 1024 x 1024, including
// the conversion to the QRegion a window is shaped with. The one-union-per-
// key-pixel construction is measured beside it for comparison.

#include <benchmark/benchmark.h>

#include <QPainter>

#include <cmath>

#include "imaging/Picture.h"
#include "imaging/SkinRegion.h"

using namespace langyu::imaging;

namespace {

Picture dialSkin(int size) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(QColor(88, 88, 88));
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, false);  // the key colour must stay exact at the edge
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(30, 40, 90));
  painter.drawEllipse(QRectF(0.5, 0.5, size - 1.0, size - 1.0));
  painter.setBrush(QColor(235, 230, 210));
  painter.drawEllipse(QRectF(size * 0.06, size * 0.06, size * 0.88, size * 0.88));
  painter.setPen(QPen(QColor(20, 20, 20), std::max(1.0, size / 64.0)));
  const double c = size / 2.0;
  for (int i = 0; i < 60; ++i) {
    const double a = i * M_PI / 30, inner = size * (i % 5 ? 0.40 : 0.36);
    painter.drawLine(QPointF(c + inner * std::sin(a), c - inner * std::cos(a)),
                     QPointF(c + size * 0.43 * std::sin(a), c - size * 0.43 * std::cos(a)));
  }
  painter.end();
  return Picture::fromQImage(image);
}

void BM_BuildSkinRegion(benchmark::State& state) {
  const Picture skin = dialSkin(static_cast<int>(state.range(0)));
  std::size_t rects = 0;
  for (auto _ : state) {
    const QRegion region = BuildSkinRegion(skin).toQRegion();
    rects = static_cast<std::size_t>(region.rectCount());
    benchmark::DoNotOptimize(region);
  }
  state.counters["rects"] = static_cast<double>(rects);
  state.SetItemsProcessed(state.iterations() * skin.width() * skin.height());
}
BENCHMARK(BM_BuildSkinRegion)->Arg(128)->Arg(1024)->Unit(benchmark::kMicrosecond);

// Whole rectangle xor the union of one-pixel rectangles of the key colour.
void BM_UnionPerKeyPixel(benchmark::State& state) {
  const Picture skin = dialSkin(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QRegion keyed;
    for (int x = 0; x < skin.width(); ++x)
      for (int y = 0; y < skin.height(); ++y)
        if (isSkinKeyPixel(skin.pixel(x, y))) keyed += QRect(x, y, 1, 1);
    const QRegion region = QRegion(0, 0, skin.width(), skin.height()).xored(keyed);
    benchmark::DoNotOptimize(region);
  }
}
BENCHMARK(BM_UnionPerKeyPixel)->Arg(128)->Unit(benchmark::kMicrosecond);

}  // namespace
