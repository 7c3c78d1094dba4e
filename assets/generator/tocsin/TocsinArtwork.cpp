// The desk picture is drawn four times larger and scaled down smoothly, so
// that its 34 x 34 pixels carry soft edges; the banner is drawn at its size
// with hinted text, which stays crisp.

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "TocsinPictures.h"
#include "drawing/Paint.h"
#include "writers/JpegEncoder.h"
#include "tocsin/TocsinData.h"

namespace langyu::assets::tocsin {
namespace {

using namespace drawing;
using langyu::tocsin::kBannerHeight;
using langyu::tocsin::kBannerWidth;
using langyu::tocsin::kDeskPictureSize;

constexpr int kScale = 4;
constexpr int kJpegQuality = 95;

// The tile behind the scene: a light sky-blue square with a thin frame.
void drawTile(QPainter& p, double size) {
  QLinearGradient sky(0, 0, 0, size);
  sky.setColorAt(0, QColor("#f4f8ff"));
  sky.setColorAt(1, QColor("#c9daf5"));
  p.fillRect(QRectF(0, 0, size, size), sky);
  p.setPen(QPen(QColor("#7f9bcf"), 4));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(2, 2, size - 4, size - 4));
}

// A flat monitor on a stand, its screen a blue glow, in the upper left.
void drawMonitor(QPainter& p) {
  const QRectF bezel(10, 14, 92, 68);
  p.setPen(QPen(QColor("#2b3442"), 3));
  QLinearGradient body(bezel.topLeft(), bezel.bottomLeft());
  body.setColorAt(0, QColor("#56606e"));
  body.setColorAt(1, QColor("#2f3743"));
  p.setBrush(body);
  p.drawRoundedRect(bezel, 8, 8);

  const QRectF screen = bezel.adjusted(8, 8, -8, -12);
  QLinearGradient glow(screen.topLeft(), screen.bottomRight());
  glow.setColorAt(0, QColor("#9fd2ff"));
  glow.setColorAt(0.55, QColor("#3d8be0"));
  glow.setColorAt(1, QColor("#1d4fa6"));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawRoundedRect(screen, 3, 3);
  // A sheen across the screen's upper left.
  QPainterPath sheen;
  sheen.moveTo(screen.topLeft());
  sheen.lineTo(screen.left() + screen.width() * 0.55, screen.top());
  sheen.lineTo(screen.left(), screen.top() + screen.height() * 0.7);
  sheen.closeSubpath();
  p.setBrush(QColor(255, 255, 255, 70));
  p.drawPath(sheen);

  // Neck and foot.
  p.setBrush(QColor("#3a4350"));
  p.drawRect(QRectF(48, 82, 16, 14));
  p.setPen(QPen(QColor("#2b3442"), 2));
  p.setBrush(QColor("#4a5462"));
  p.drawRoundedRect(QRectF(30, 94, 52, 8), 4, 4);
}

// A red alarm clock with golden twin bells standing before the monitor, lower right.
void drawClock(QPainter& p) {
  const QPointF centre(88, 84);
  const double radius = 29;

  // Legs first, behind the body.
  p.setPen(QPen(QColor("#5a1010"), 6, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(-16, 22), centre + QPointF(-24, 35));
  p.drawLine(centre + QPointF(16, 22), centre + QPointF(24, 35));

  // Bells and their hammer bar.
  p.setPen(QPen(QColor("#7a4a05"), 2.5));
  QLinearGradient bell(0, centre.y() - radius - 16, 0, centre.y() - radius + 6);
  bell.setColorAt(0, QColor("#ffd27a"));
  bell.setColorAt(1, QColor("#e08a10"));
  p.setBrush(bell);
  for (double side : {-1.0, 1.0}) {
    p.save();
    p.translate(centre + QPointF(side * 20, -radius + 3));
    p.rotate(side * 35);
    p.drawChord(QRectF(-13, -13, 26, 26), 0, 180 * 16);
    p.restore();
  }
  p.setPen(QPen(QColor("#5a1010"), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre + QPointF(0, -radius - 2), centre + QPointF(0, -radius - 10));

  // Body: a red ring with a light highlight.
  QRadialGradient red(centre + QPointF(-10, -12), radius * 1.4);
  red.setColorAt(0, QColor("#ff7a62"));
  red.setColorAt(0.6, QColor("#e2372b"));
  red.setColorAt(1, QColor("#9c1a14"));
  p.setPen(QPen(QColor("#6e1010"), 3));
  p.setBrush(red);
  p.drawEllipse(centre, radius, radius);

  // Face.
  QRadialGradient face(centre + QPointF(-6, -6), radius);
  face.setColorAt(0, QColor("#ffffff"));
  face.setColorAt(1, QColor("#e6ecf5"));
  p.setPen(QPen(QColor("#8a2a22"), 2));
  p.setBrush(face);
  const double faceRadius = radius - 7;
  p.drawEllipse(centre, faceRadius, faceRadius);
  drawTicks(p, centre, faceRadius - 2, 5, QPen(QColor("#38404c"), 3, Qt::SolidLine, Qt::RoundCap), 12);

  // Hands at ten past ten, and the red alarm hand at seven.
  p.setPen(QPen(QColor("#1f2630"), 5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, onDial(centre, faceRadius * 0.5, 305));
  p.setPen(QPen(QColor("#1f2630"), 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, onDial(centre, faceRadius * 0.78, 60));
  p.setPen(QPen(QColor("#d8342a"), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(centre, onDial(centre, faceRadius * 0.7, 210));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#1f2630"));
  p.drawEllipse(centre, 3.5, 3.5);
}

QImage deskPicture() {
  const int large = kDeskPictureSize * kScale;
  QImage art(large, large, QImage::Format_RGB32);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    drawTile(p, large);
    drawMonitor(p);
    drawClock(p);
  }
  return art.scaled(kDeskPictureSize, kDeskPictureSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

// A small bell, the banner's emblem, centred on `c`.
void drawBell(QPainter& p, QPointF c) {
  QPainterPath bell;
  bell.moveTo(c + QPointF(-6, 5));
  bell.cubicTo(c + QPointF(-5, 3), c + QPointF(-5, -7), c + QPointF(0, -7));
  bell.cubicTo(c + QPointF(5, -7), c + QPointF(5, 3), c + QPointF(6, 5));
  bell.closeSubpath();
  QLinearGradient gold(c + QPointF(0, -7), c + QPointF(0, 5));
  gold.setColorAt(0, QColor("#fff3b0"));
  gold.setColorAt(1, QColor("#f0a81c"));
  p.setPen(QPen(QColor("#8a5a00"), 0.8));
  p.setBrush(gold);
  p.drawPath(bell);
  p.setBrush(QColor("#8a5a00"));
  p.drawEllipse(c + QPointF(0, 6.5), 1.6, 1.6);
}

QImage banner() {
  QImage art(kBannerWidth, kBannerHeight, QImage::Format_RGB32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  // Its corners show the editor's background.
  p.fillRect(art.rect(), QColor(247, 247, 255));
  const QRectF panel(0.5, 0.5, kBannerWidth - 1, kBannerHeight - 1);
  QLinearGradient band(panel.topLeft(), panel.topRight());
  band.setColorAt(0, QColor("#1d4fa6"));
  band.setColorAt(0.7, QColor("#3d7fd6"));
  band.setColorAt(1, QColor("#79b4ee"));
  p.setPen(QPen(QColor("#163d82"), 1));
  p.setBrush(band);
  p.drawRoundedRect(panel, 5, 5);
  drawBell(p, QPointF(14, kBannerHeight / 2.0 - 0.5));

  QFont font = pixelFont(kSansFamily, 12, QFont::Bold);
  font.setHintingPreference(QFont::PreferFullHinting);
  const QString credit = QStringLiteral("朗屿工作室 设计制作 · 小闹铃");
  const QPointF origin(26, kBannerHeight / 2.0 - QFontMetricsF(font).tightBoundingRect(credit).center().y());
  p.setFont(font);
  p.setPen(QColor(10, 30, 70, 150));
  p.drawText(origin + QPointF(1, 1), credit);
  p.setPen(QColor("#ffffff"));
  p.drawText(origin, credit);
  p.end();
  return art;
}

}  // namespace

void writeTocsinPictures(OutputFolder& out) {
  out.writeBmp(langyu::tocsin::kDeskPicture, deskPicture());
  out.write(langyu::tocsin::kBannerPicture, encodeJpeg(banner(), kJpegQuality));
}

}  // namespace langyu::assets::tocsin
