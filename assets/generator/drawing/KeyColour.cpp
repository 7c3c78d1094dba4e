/*
 * Makes transparent drawing surfaces and turns finished art into opaque skins with hard,
 * key-coloured cut-outs.
 */
#include "drawing/KeyColour.h"

namespace langyu::assets::drawing {

QImage newArt(int width, int height) {
  QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  return art;
}

QImage cutOutOnKey(const QImage& art) {
  // With straight alpha, a half-covered pixel yields its own colour; premultiplied values would
  // come out darkened once alpha is forced to full.
  const QImage straight = art.convertToFormat(QImage::Format_ARGB32);
  QImage out(straight.size(), QImage::Format_RGB32);
  for (int y = 0; y < straight.height(); ++y) {
    const auto* in = reinterpret_cast<const QRgb*>(straight.constScanLine(y));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < straight.width(); ++x) {
      if (qAlpha(in[x]) < 128) {
        line[x] = kKeyColour;
      } else {
        const QRgb opaque = in[x] | 0xff000000u;
        line[x] = opaque == kKeyColour ? kNearKeyColour : opaque;
      }
    }
  }
  return out;
}

}  // namespace langyu::assets::drawing
