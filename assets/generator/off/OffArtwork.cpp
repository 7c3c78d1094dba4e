// The look of the shut-down dialog: a deep blue title band with the title and
// the suite's island logo, a lighter blue body with three glossy tiles (amber
// log-off door, red power switch, green restart arrow) and their labels, and a
// deep blue bottom band with the brand line and the cancel button. Lit tiles
// brighten and glow; the lit cancel button turns warm.

#include "off/OffArtwork.h"

#include <cmath>
#include <numbers>

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "DialogLayout.h"
#include "drawing/Paint.h"

namespace langyu::assets::off {
namespace {

using namespace drawing;
using langyu::off::Control;
using langyu::off::placeOf;

constexpr int kWidth = langyu::off::kDialogWidth;
constexpr int kHeight = langyu::off::kDialogHeight;
constexpr int kTitleBandHeight = 44;
constexpr int kBottomBandTop = 156;

const QColor kBandDark("#0c2764");
const QColor kBandLight("#1f4ea6");
const QColor kFrame("#081a45");

// Text with crisp small glyphs: hinted, drawn as text rather than outlines.
QFont labelFont(int pixels, int weight) {
  QFont font = pixelFont(kSansFamily, pixels, weight);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

// Text whose ink box is centred on `centre`, with a shadow one pixel below
// and to the right unless the shadow is fully transparent.
void drawShadowedText(QPainter& p, const QString& text, QPointF centre, const QFont& font, const QColor& ink,
                      const QColor& shadow = Qt::transparent) {
  const QPointF origin = centre - QFontMetricsF(font).tightBoundingRect(text).center();
  p.save();
  p.setFont(font);
  if (shadow.alpha() != 0) {
    p.setPen(shadow);
    p.drawText(origin + QPointF(1, 1), text);
  }
  p.setPen(ink);
  p.drawText(origin, text);
  p.restore();
}

// Same, with the ink box's left edge at `left`.
void drawShadowedTextFrom(QPainter& p, const QString& text, double left, double centreY, const QFont& font,
                          const QColor& ink, const QColor& shadow = Qt::transparent) {
  const double width = QFontMetricsF(font).tightBoundingRect(text).width();
  drawShadowedText(p, text, QPointF(left + width / 2, centreY), font, ink, shadow);
}

void fillBand(QPainter& p, const QRectF& band, const QColor& top, const QColor& bottom) {
  QLinearGradient g(band.topLeft(), band.bottomLeft());
  g.setColorAt(0, top);
  g.setColorAt(1, bottom);
  p.fillRect(band, g);
}

// A thin line that glows in the middle and fades towards both ends.
void drawGlowLine(QPainter& p, double y, const QColor& centre) {
  QLinearGradient g(0, 0, kWidth, 0);
  QColor edge = centre;
  edge.setAlpha(0);
  g.setColorAt(0, edge);
  g.setColorAt(0.35, centre);
  g.setColorAt(0.65, centre);
  g.setColorAt(1, edge);
  p.fillRect(QRectF(0, y, kWidth, 1), g);
}

// The suite's logo: a round badge with the sun rising behind an islet over
// the sea.
void drawLogo(QPainter& p, QPointF c, double r) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QRadialGradient glow(c, r + 4);
  glow.setColorAt(0.7, QColor(140, 200, 255, 90));
  glow.setColorAt(1, QColor(140, 200, 255, 0));
  p.setPen(Qt::NoPen);
  p.setBrush(glow);
  p.drawEllipse(c, r + 4, r + 4);

  QPainterPath badge;
  badge.addEllipse(c, r, r);
  QLinearGradient sky(c + QPointF(0, -r), c + QPointF(0, r));
  sky.setColorAt(0, QColor("#ffe9a8"));
  sky.setColorAt(0.55, QColor("#8fd3ff"));
  sky.setColorAt(1, QColor("#1b6fd1"));
  p.setBrush(sky);
  p.drawPath(badge);
  p.setClipPath(badge);

  QRadialGradient sun(c + QPointF(r * 0.28, -r * 0.1), r * 0.42);
  sun.setColorAt(0, QColor("#fff7c2"));
  sun.setColorAt(0.6, QColor("#ffc531"));
  sun.setColorAt(1, QColor("#ff9a1f"));
  p.setBrush(sun);
  p.drawEllipse(c + QPointF(r * 0.28, -r * 0.1), r * 0.38, r * 0.38);

  QPainterPath islet;
  islet.moveTo(c + QPointF(-r, r * 0.35));
  islet.cubicTo(c + QPointF(-r * 0.55, -r * 0.45), c + QPointF(-r * 0.05, -r * 0.3), c + QPointF(r * 0.25, r * 0.3));
  islet.lineTo(c + QPointF(-r, r * 0.3));
  islet.closeSubpath();
  QLinearGradient green(c + QPointF(0, -r * 0.4), c + QPointF(0, r * 0.35));
  green.setColorAt(0, QColor("#7ddc5a"));
  green.setColorAt(1, QColor("#1f8a3a"));
  p.setBrush(green);
  p.drawPath(islet);

  QLinearGradient sea(c + QPointF(0, r * 0.25), c + QPointF(0, r));
  sea.setColorAt(0, QColor("#2d8ff0"));
  sea.setColorAt(1, QColor("#0b3f9c"));
  p.setBrush(sea);
  p.drawRect(QRectF(c.x() - r, c.y() + r * 0.28, 2 * r, r));
  p.setPen(QPen(QColor(255, 255, 255, 220), r * 0.1, Qt::SolidLine, Qt::RoundCap));
  for (double y : {0.48, 0.72}) {
    QPainterPath wave;
    wave.moveTo(c + QPointF(-r * 0.75, r * y));
    wave.cubicTo(c + QPointF(-r * 0.35, r * (y - 0.12)), c + QPointF(-r * 0.05, r * (y + 0.12)),
                 c + QPointF(r * 0.3, r * y));
    wave.cubicTo(c + QPointF(r * 0.5, r * (y - 0.1)), c + QPointF(r * 0.65, r * (y - 0.05)),
                 c + QPointF(r * 0.8, r * y));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
  }
  p.setClipping(false);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor("#e8f2ff"), 1.6));
  p.drawEllipse(c, r, r);
  p.restore();
}

// The rounded tile every action icon sits on, in a 32 x 32 square.
QRectF tileRect() { return QRectF(3.5, 3.5, 25, 25); }

struct TileColours {
  QColor top;
  QColor bottom;
  QColor border;
};

TileColours tileColours(Action action, bool lit) {
  switch (action) {
    case Action::LogOff:
      return lit ? TileColours{QColor("#ffe08a"), QColor("#ff9a10"), QColor("#a65400")}
                 : TileColours{QColor("#f9c74f"), QColor("#e07a00"), QColor("#8a4600")};
    case Action::ShutDown:
      return lit ? TileColours{QColor("#ff8f80"), QColor("#e0302a"), QColor("#8c1010")}
                 : TileColours{QColor("#f0604f"), QColor("#b81d1d"), QColor("#6e0c0c")};
    case Action::Restart:
      return lit ? TileColours{QColor("#9bf08a"), QColor("#2fae3c"), QColor("#13661f")}
                 : TileColours{QColor("#6fd35f"), QColor("#1d8a2e"), QColor("#0d5218")};
  }
  return {};
}

void drawTile(QPainter& p, Action action, bool lit) {
  const QRectF tile = tileRect();
  const TileColours colours = tileColours(action, lit);
  if (lit) {
    // A warm white halo in the margin around the tile.
    for (int ring = 3; ring >= 1; --ring) {
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(255, 244, 200, 85 + (3 - ring) * 50));
      p.drawRoundedRect(tile.adjusted(-ring, -ring, ring, ring), 6 + ring, 6 + ring);
    }
  } else {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 20, 60, 90));
    p.drawRoundedRect(tile.translated(1, 1.5), 6, 6);
  }
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, colours.top);
  fill.setColorAt(1, colours.bottom);
  p.setPen(QPen(colours.border, 1));
  p.setBrush(fill);
  p.drawRoundedRect(tile, 6, 6);

  // Gloss over the upper half.
  QPainterPath gloss;
  gloss.addRoundedRect(tile.adjusted(1.5, 1.5, -1.5, -tile.height() * 0.5), 5, 5);
  QLinearGradient shine(tile.topLeft(), QPointF(tile.left(), tile.center().y()));
  shine.setColorAt(0, QColor(255, 255, 255, lit ? 170 : 130));
  shine.setColorAt(1, QColor(255, 255, 255, 15));
  p.setPen(Qt::NoPen);
  p.setBrush(shine);
  p.drawPath(gloss);
}

QPen glyphPen(double width) { return QPen(Qt::white, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// A door frame open to the right, with an arrow leaving through it.
void drawLogOffGlyph(QPainter& p) {
  p.setBrush(Qt::NoBrush);
  p.setPen(glyphPen(2.2));
  QPainterPath frame;
  frame.moveTo(16.5, 12);
  frame.lineTo(16.5, 9.5);
  frame.lineTo(9.5, 9.5);
  frame.lineTo(9.5, 22.5);
  frame.lineTo(16.5, 22.5);
  frame.lineTo(16.5, 20);
  p.drawPath(frame);
  p.drawLine(QPointF(13.5, 16), QPointF(23, 16));
  QPainterPath head;
  head.moveTo(19.5, 12.2);
  head.lineTo(23.5, 16);
  head.lineTo(19.5, 19.8);
  p.drawPath(head);
}

// The power switch: a broken ring with a bar through its gap.
void drawShutDownGlyph(QPainter& p) {
  p.setPen(glyphPen(2.4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(9.5, 10.5, 13, 13), 125 * 16, 290 * 16);
  p.drawLine(QPointF(16, 8.2), QPointF(16, 16.2));
}

// A circular arrow going clockwise, its head at the top pointing on round.
void drawRestartGlyph(QPainter& p) {
  const QPointF centre(16, 16.5);
  const double radius = 6.6;
  constexpr double kStart = 35;  // degrees counter-clockwise from three o'clock
  constexpr double kSweep = -300;
  p.setPen(glyphPen(2.4));
  p.setBrush(Qt::NoBrush);
  p.drawArc(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), int(kStart * 16),
            int(kSweep * 16));
  const double end = (kStart + kSweep) * std::numbers::pi / 180.0;
  const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
  // Clockwise direction of travel at the end of the arc, and across it.
  const QPointF along(std::sin(end), std::cos(end));
  const QPointF across(std::cos(end), -std::sin(end));
  QPainterPath head;
  head.moveTo(tip + along * 4.2);
  head.lineTo(tip - along * 0.4 + across * 3.4);
  head.lineTo(tip - along * 0.4 - across * 3.4);
  head.closeSubpath();
  p.setPen(glyphPen(1.0));
  p.setBrush(Qt::white);
  p.drawPath(head);
}

}  // namespace

QImage drawBackground() {
  QImage art(kWidth, kHeight, QImage::Format_RGB32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);

  // Title band with a highlight along its top edge.
  fillBand(p, QRectF(0, 0, kWidth, kTitleBandHeight), kBandDark, kBandLight);
  fillBand(p, QRectF(0, 0, kWidth, 12), QColor(255, 255, 255, 40), QColor(255, 255, 255, 0));
  drawShadowedTextFrom(p, QStringLiteral("关闭计算机"), 16, kTitleBandHeight / 2.0, labelFont(17, QFont::Bold),
                       Qt::white, QColor(0, 10, 40, 170));
  const auto& logo = placeOf(Control::Image11);
  drawLogo(p, QPointF(logo.left + logo.width / 2.0, logo.top + logo.height / 2.0 + 0.5), 15);

  // Body: light in the middle, darker towards the bands.
  const QRectF body(0, kTitleBandHeight, kWidth, kBottomBandTop - kTitleBandHeight);
  fillBand(p, body, QColor("#5d8ee0"), QColor("#3e6cc4"));
  QRadialGradient light(QPointF(kWidth / 2.0, body.top() + 40), 170);
  light.setColorAt(0, QColor(255, 255, 255, 55));
  light.setColorAt(1, QColor(255, 255, 255, 0));
  p.fillRect(body, light);
  drawGlowLine(p, kTitleBandHeight, QColor("#ffd37a"));
  drawGlowLine(p, kTitleBandHeight + 1, QColor(255, 255, 255, 90));

  // A soft shadow under each icon place, and a label below it.
  const QFont label = labelFont(13, QFont::Bold);
  const std::pair<Control, QString> labels[] = {
      {Control::Image4, QStringLiteral("注销")},
      {Control::Image5, QStringLiteral("关机")},
      {Control::Image6, QStringLiteral("重启")},
  };
  for (const auto& [control, text] : labels) {
    const auto& place = placeOf(control);
    const QPointF foot(place.left + place.width / 2.0, place.top + place.height + 0.5);
    QRadialGradient shade(foot, 15);
    shade.setColorAt(0, QColor(10, 30, 90, 80));
    shade.setColorAt(1, QColor(10, 30, 90, 0));
    p.save();
    p.translate(foot);
    p.scale(1, 0.22);
    p.translate(-foot);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(foot, 15, 15);
    p.restore();
    drawShadowedText(p, text, QPointF(place.left + place.width / 2.0, place.top + place.height + 15), label,
                     Qt::white, QColor(10, 30, 90, 190));
  }

  // Bottom band with the brand line.
  fillBand(p, QRectF(0, kBottomBandTop, kWidth, kHeight - kBottomBandTop), kBandLight, kBandDark);
  drawGlowLine(p, kBottomBandTop, QColor(255, 255, 255, 110));
  const double brandY = kBottomBandTop + (kHeight - kBottomBandTop) / 2.0;
  drawShadowedTextFrom(p, QStringLiteral("朗屿时钟"), 14, brandY, labelFont(14, QFont::Bold), Qt::white,
                       QColor(0, 10, 40, 170));
  drawShadowedTextFrom(p, QStringLiteral("LANGYU CLOCK"), 80, brandY + 1, labelFont(9, QFont::Normal),
                       QColor("#a9c8ff"), QColor(0, 10, 40, 120));

  // The window's own frame.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(kFrame);
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kWidth - 1, kHeight - 1);
  p.setPen(QColor(255, 255, 255, 45));
  p.drawRect(1, 1, kWidth - 3, kHeight - 3);
  return art;
}

void drawActionIcon(QPainter& p, Action action, bool lit) {
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  drawTile(p, action, lit);
  switch (action) {
    case Action::LogOff:
      drawLogOffGlyph(p);
      break;
    case Action::ShutDown:
      drawShutDownGlyph(p);
      break;
    case Action::Restart:
      drawRestartGlyph(p);
      break;
  }
  p.restore();
}

void drawCancelButton(QPainter& p, bool lit) {
  const auto& place = placeOf(Control::Image2);
  const QRectF button(0.5, 0.5, place.width - 1, place.height - 1);
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient fill(button.topLeft(), button.bottomLeft());
  if (lit) {
    fill.setColorAt(0, QColor("#fffaf0"));
    fill.setColorAt(0.5, QColor("#ffe7b0"));
    fill.setColorAt(1, QColor("#f7c260"));
  } else {
    fill.setColorAt(0, QColor("#ffffff"));
    fill.setColorAt(0.5, QColor("#eef2f9"));
    fill.setColorAt(1, QColor("#cdd8ea"));
  }
  p.setPen(QPen(lit ? QColor("#c46a00") : QColor("#0a2258"), 1));
  p.setBrush(fill);
  p.drawRoundedRect(button, 3, 3);
  if (lit) {
    p.setPen(QPen(QColor(255, 190, 80, 200), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(button.adjusted(1, 1, -1, -1), 2, 2);
  }
  drawShadowedText(p, QStringLiteral("取消"), button.center() + QPointF(0, 0.5), labelFont(12, QFont::Normal),
                   QColor("#14213d"));
  p.restore();
}

QImage drawBanner() {
  const auto& place = placeOf(Control::Image10);
  QImage art(place.width, place.height, QImage::Format_RGB32);
  QPainter p(&art);
  p.setRenderHint(QPainter::Antialiasing);
  // The banner sits on the bottom band: its corners show the band's colour.
  fillBand(p, QRectF(0, 0, place.width, place.height), mix(kBandLight, kBandDark, 0.1), mix(kBandLight, kBandDark, 0.9));
  const QRectF panel(0.5, 0.5, place.width - 1, place.height - 1);
  QLinearGradient gold(panel.topLeft(), panel.bottomLeft());
  gold.setColorAt(0, QColor("#fff6d8"));
  gold.setColorAt(0.5, QColor("#ffe49a"));
  gold.setColorAt(1, QColor("#f2c45a"));
  p.setPen(QPen(QColor("#9a6a12"), 1));
  p.setBrush(gold);
  p.drawRoundedRect(panel, 5, 5);

  // A small star before the credit.
  QPainterPath star;
  const QPointF sc(15, place.height / 2.0);
  for (int i = 0; i < 10; ++i) {
    const double radius = i % 2 == 0 ? 7.5 : 3.2;
    const QPointF point = onDial(sc, radius, i * 36.0);
    i == 0 ? star.moveTo(point) : star.lineTo(point);
  }
  star.closeSubpath();
  p.setPen(QPen(QColor("#b35a00"), 0.8));
  p.setBrush(QColor("#ff9d1c"));
  p.drawPath(star);

  drawShadowedTextFrom(p, QStringLiteral("设计制作  朗屿工作室"), 28, 10.5, labelFont(12, QFont::Bold),
                       QColor("#5a3200"));
  drawShadowedTextFrom(p, QStringLiteral("感谢您选用朗屿时钟，祝您工作愉快！"), 28, 22.5, labelFont(9, QFont::Normal),
                       QColor("#7a4a08"));
  return art;
}

}  // namespace langyu::assets::off
