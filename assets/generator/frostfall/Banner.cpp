// The banner of Frostfall's settings dialog (500 x 117): a winter night over
// snowy hills and pines, frost creeping in from the corners, flakes in the
// air, and the product name.

#include <cmath>
#include <cstdint>
#include <numbers>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawing/Paint.h"
#include "frostfall/FrostfallData.h"

namespace langyu::assets::frostfall {
namespace {

using namespace drawing;

// Paints one fixed-size winter scene and writes it as a BMP. banner() owns the image and the
// painter and calls the draw functions from back to front: each paints over what the earlier ones
// left, so the order of the calls is the layering. They share that painter and set pen and brush
// themselves before drawing. Nearly all positions are literal pixels for 500 x 117, so changing
// the two constants does not rescale the scene.
constexpr int kWidth = 500;
constexpr int kHeight = 117;

// A fixed pseudo-random sequence, so that the banner is the same every build.
class Sequence {
 public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  double next() {  // 0 <= x < 1
    // Unsigned overflow wraps modulo 2^32, and the generator relies on it.
    state_ = state_ * 1664525u + 1013904223u;
    // The low bits of such a generator repeat after short cycles, so the top 24 are used; dividing
    // by 2^24 keeps the largest result just under 1.
    return (state_ >> 8) / 16777216.0;
  }

 private:
  std::uint32_t state_;
};

void drawSky(QPainter& p) {
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, QColor("#081a33"));
  sky.setColorAt(0.55, QColor("#1f4f86"));
  sky.setColorAt(0.85, QColor("#7fb0dd"));
  p.fillRect(QRect(0, 0, kWidth, kHeight), sky);

  QRadialGradient glow(QPointF(428, 30), 40);
  glow.setColorAt(0.0, QColor(255, 255, 240, 120));
  // Alpha reaches 0 at radius 40, the radius of the ellipse below, so the glow ends without a
  // visible rim.
  glow.setColorAt(1.0, QColor(255, 255, 240, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(QPointF(428, 30), 40, 40);
  p.setBrush(QColor("#f6f3e2"));
  p.drawEllipse(QPointF(428, 30), 12, 12);
  p.setBrush(QColor(214, 210, 190, 110));
  p.drawEllipse(QPointF(424, 27), 3, 2.5);
  p.drawEllipse(QPointF(432, 34), 2, 2);
}

void drawMountains(QPainter& p) {
  QPainterPath range;
  range.moveTo(0, 92);
  const QPointF peaks[] = {{40, 70}, {85, 84}, {140, 58}, {200, 80}, {255, 62}, {310, 82},
                           {360, 60}, {410, 78}, {460, 64}, {500, 76}};
  for (const QPointF& peak : peaks) range.lineTo(peak);
  // The flat foot at y = 100 stays hidden, because the back hill painted later starts at 100 and
  // runs no lower.
  range.lineTo(500, 100);
  range.lineTo(0, 100);
  range.closeSubpath();
  QLinearGradient rock(0, 55, 0, 100);
  rock.setColorAt(0, QColor("#5d7fa8"));
  rock.setColorAt(1, QColor("#35557d"));
  p.setPen(Qt::NoPen);
  p.setBrush(rock);
  p.drawPath(range);

  // Snow caps: the top of each peak.
  p.setBrush(QColor(240, 246, 255, 230));
  const QPointF* previous = nullptr;
  for (const QPointF& peak : peaks) {
    // y grows downwards, so a point with a smaller y than the one before it is a summit: (140, 58)
    // after (85, 84) gets a cap, (200, 80) after it does not.
    if (previous && peak.y() < previous->y()) {
      QPainterPath cap;
      cap.moveTo(peak);
      cap.lineTo(peak.x() - 10, peak.y() + 8);
      cap.lineTo(peak.x() - 4, peak.y() + 6);
      cap.lineTo(peak.x() + 1, peak.y() + 9);
      cap.lineTo(peak.x() + 5, peak.y() + 6);
      cap.lineTo(peak.x() + 10, peak.y() + 8);
      cap.closeSubpath();
      p.drawPath(cap);
    }
    previous = &peak;
  }
}

void drawPine(QPainter& p, double x, double base, double height) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#3b2a20"));
  p.drawRect(QRectF(x - 1.2, base - 4, 2.4, 4));
  const int tiers = 4;
  for (int t = 0; t < tiers; ++t) {
    // Tops step down by 0.2 of the height and bottoms by 0.12, so the tiers overlap while they
    // widen. With base 97 and height 30 the first runs from y = 67 to 83.2 with half width 5.4,
    // the last from 85 to 94 with 11.7.
    const double top = base - height + t * height * 0.2;
    const double bottom = base - 3 - (tiers - 1 - t) * height * 0.12;
    const double half = height * (0.18 + 0.07 * t);
    QPainterPath tier;
    tier.moveTo(x, top);
    tier.lineTo(x + half, bottom);
    tier.lineTo(x - half, bottom);
    tier.closeSubpath();
    p.setBrush(QColor("#173d3a"));
    p.drawPath(tier);
    QPainterPath snow;  // snow lying on the tier's left slope
    snow.moveTo(x, top);
    snow.lineTo(x - half * 0.85, bottom - 1);
    snow.lineTo(x - half * 0.55, bottom - 2.5);
    snow.lineTo(x - 0.5, top + (bottom - top) * 0.45);
    snow.closeSubpath();
    p.setBrush(QColor(235, 244, 255, 220));
    p.drawPath(snow);
  }
}

void drawHills(QPainter& p) {
  QPainterPath back;
  back.moveTo(0, 100);
  back.cubicTo(120, 86, 220, 104, 330, 94);
  back.cubicTo(400, 88, 460, 92, 500, 96);
  back.lineTo(500, kHeight);
  back.lineTo(0, kHeight);
  back.closeSubpath();
  QLinearGradient snow(0, 86, 0, kHeight);
  snow.setColorAt(0, QColor("#dce9f7"));
  snow.setColorAt(1, QColor("#a9c3e0"));
  p.setPen(Qt::NoPen);
  p.setBrush(snow);
  p.drawPath(back);

  // x, y of the foot, height. The feet lie between the outlines of the two hills, so the trees
  // stand on the back slope.
  const double pines[][3] = {{262, 99, 26}, {276, 98, 20}, {292, 97, 30}, {352, 93, 22},
                             {368, 92, 28}, {470, 95, 24}, {486, 96, 18}};
  for (const auto& pine : pines) drawPine(p, pine[0], pine[1], pine[2]);

  QPainterPath front;
  front.moveTo(0, 108);
  front.cubicTo(90, 98, 180, 114, 300, 106);
  front.cubicTo(380, 101, 450, 108, 500, 104);
  front.lineTo(500, kHeight);
  front.lineTo(0, kHeight);
  front.closeSubpath();
  QLinearGradient near(0, 100, 0, kHeight);
  near.setColorAt(0, QColor("#ffffff"));
  near.setColorAt(1, QColor("#cfe0f2"));
  p.setBrush(near);
  p.drawPath(front);
}

// A frost crystal like the saver's: branches at fixed angles that split in
// two every few pixels.
void drawFrost(QPainter& p, QPointF origin, double angle, double length, int depth) {
  // Depth ends the recursion for the calls in banner(): 16 px at depth 5 shrinks to 4.3 px in the
  // last generation, after 1 + 2 + 4 + 8 + 16 = 31 lines.
  if (depth == 0 || length < 2) return;
  // The angle is measured from straight down towards the right: 0 points down, pi / 4 down and
  // right, 1.25 pi up and left.
  const QPointF end(origin.x() + std::sin(angle) * length, origin.y() + std::cos(angle) * length);
  p.setPen(QPen(QColor(225, 240, 255, 40 + depth * 30), 0.6 + depth * 0.25, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(origin, end);
  const double split = std::numbers::pi / 6;
  drawFrost(p, end, angle + split, length * 0.72, depth - 1);
  drawFrost(p, end, angle - split, length * 0.72, depth - 1);
}

void drawFlakes(QPainter& p) {
  Sequence random(2003);
  p.setPen(Qt::NoPen);
  for (int i = 0; i < 140; ++i) {
    const double x = random.next() * kWidth;
    const double y = random.next() * kHeight;
    // The product of two draws favours small values, so most flakes stay near radius 0.6 and few
    // come close to 2.8.
    const double size = 0.6 + random.next() * random.next() * 2.2;
    p.setBrush(QColor(255, 255, 255, static_cast<int>(120 + random.next() * 135)));
    p.drawEllipse(QPointF(x, y), size, size);
  }
}

void drawName(QPainter& p) {
  QPainterPath name;
  name.addText(22, 50, pixelFont(kSerifFamily, 34, QFont::Bold), QStringLiteral("Kelvar Frostfall"));
  p.setBrush(Qt::NoBrush);
  // The wide dark stroke goes first; the filled letters then cover its inner half and leave a halo
  // outside.
  p.setPen(QPen(QColor(8, 26, 51, 160), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(name);
  QLinearGradient ice(0, 24, 0, 52);
  ice.setColorAt(0, QColor("#ffffff"));
  ice.setColorAt(1, QColor("#bfe0ff"));
  p.setPen(QPen(QColor("#6fa8dc"), 0.8));
  p.setBrush(ice);
  p.drawPath(name);

  QPainterPath subtitle;
  subtitle.addText(25, 74, pixelFont(kSansFamily, 14), QStringLiteral("冰霜与飘雪 · 屏幕保护程序"));
  p.setPen(QPen(QColor(8, 26, 51, 150), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Qt::NoBrush);
  p.drawPath(subtitle);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#e8f2ff"));
  p.drawPath(subtitle);
}

QImage banner() {
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  // A new QImage has undefined pixels; the sky fills the whole area, so it has to come first.
  drawSky(p);
  drawMountains(p);
  drawHills(p);
  drawFrost(p, QPointF(0, 0), std::numbers::pi / 4, 16, 5);
  drawFrost(p, QPointF(0, 0), std::numbers::pi / 2.6, 12, 4);
  drawFrost(p, QPointF(kWidth, kHeight), std::numbers::pi * 1.25, 15, 5);
  drawFrost(p, QPointF(kWidth, 0), -std::numbers::pi / 4, 13, 4);
  drawFlakes(p);
  drawName(p);
  p.end();
  return image;
}

}  // namespace

void writeBanner(OutputFolder& out) { out.writeBmp(kBannerFile, banner()); }

}  // namespace langyu::assets::frostfall
