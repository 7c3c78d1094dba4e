// Digit strips of the digital face (Skins/Skin3/font): twelve cells of 16 x 24
// pixels in one row, the digits 0 to 9, the separator, and the separator's
// dark half of the blink.

#include <array>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "clock/ClockData.h"
#include "drawing/Paint.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;

// Paints four strips in memory and hands them to the output folder. Each one starts as a gradient
// ground from newStrip, gets the ten digits in cells 0 to 9 and then two colons from drawColon, a
// bright one and a dim one. The two LED strips share ledStrip and differ only in their colours,
// while the glow and candy strips set their digits as text. Cells are found through cellRect and
// nothing clips to them, so a shape wider than its cell would run into its neighbour.
constexpr int kCellWidth = 16;
constexpr int kCellHeight = 24;
constexpr int kCells = 12;
constexpr int kSeparatorCell = 10;
constexpr int kBlinkCell = 11;

QImage newStrip(const QColor& top, const QColor& bottom) {
  // The image starts with undefined pixels, so the fill must cover the whole 192 x 24 before
  // anything else is drawn.
  QImage strip(kCellWidth * kCells, kCellHeight, QImage::Format_RGB32);
  QPainter p(&strip);
  QLinearGradient fill(0, 0, 0, kCellHeight);
  fill.setColorAt(0, top);
  fill.setColorAt(1, bottom);
  p.fillRect(strip.rect(), fill);
  return strip;
}

QRectF cellRect(int cell) { return QRectF(cell * kCellWidth, 0, kCellWidth, kCellHeight); }

// Seven segments a..g (top, upper right, lower right, bottom, lower left,
// upper left, middle) as slightly slanted hexagons.
enum Segment { kA, kB, kC, kD, kE, kF, kG };

// Bit s stands for Segment s, so the enum's order and these masks must change together. The entry
// for 1 is 0b0000110: bits 1 and 2, which light kB and kC, the two on the right.
constexpr std::array<std::uint8_t, 10> kDigitSegments = {
    0b0111111, 0b0000110, 0b1011011, 0b1001111, 0b1100110,
    0b1101101, 0b1111101, 0b0000111, 0b1111111, 0b1101111,
};

// Builds a pointed bar whose centre line lies on an edge of the box or on its middle line, so half
// of t falls outside the box. In cell 0 the box runs from x 3.2 to 12.8; with t = 2.4, kB is
// centred on 12.8 and reaches 14.0. The gap pulls each tip 0.6 back from its corner, which keeps
// neighbouring bars apart.
QPainterPath segmentPath(Segment s, const QRectF& box, double t) {
  const double gap = 0.6;
  auto horizontal = [&](double y) {
    const double x0 = box.left() + gap;
    const double x1 = box.right() - gap;
    QPainterPath path;
    path.moveTo(x0, y);
    path.lineTo(x0 + t / 2, y - t / 2);
    path.lineTo(x1 - t / 2, y - t / 2);
    path.lineTo(x1, y);
    path.lineTo(x1 - t / 2, y + t / 2);
    path.lineTo(x0 + t / 2, y + t / 2);
    path.closeSubpath();
    return path;
  };
  auto vertical = [&](double x, double y0, double y1) {
    y0 += gap;
    y1 -= gap;
    QPainterPath path;
    path.moveTo(x, y0);
    path.lineTo(x + t / 2, y0 + t / 2);
    path.lineTo(x + t / 2, y1 - t / 2);
    path.lineTo(x, y1);
    path.lineTo(x - t / 2, y1 - t / 2);
    path.lineTo(x - t / 2, y0 + t / 2);
    path.closeSubpath();
    return path;
  };
  const double mid = box.center().y();
  switch (s) {
    case kA: return horizontal(box.top());
    case kB: return vertical(box.right(), box.top(), mid);
    case kC: return vertical(box.right(), mid, box.bottom());
    case kD: return horizontal(box.bottom());
    case kE: return vertical(box.left(), mid, box.bottom());
    case kF: return vertical(box.left(), box.top(), mid);
    case kG: return horizontal(mid);
  }
  return {};
}

struct LedStyle {
  QColor on;
  QColor off;
  QColor glow;
  double thickness;
};

// Slants a cell's drawing a little to the right, as real displays do.
QTransform slant(int cell) {
  const QRectF r = cellRect(cell);
  QTransform t;
  t.translate(r.center().x(), r.center().y());
  // Shearing about the cell's centre leaves the middle row in place: a point 12 above it moves
  // 0.84 right and one 12 below moves 0.84 left.
  t.shear(-0.07, 0);
  t.translate(-r.center().x(), -r.center().y());
  return t;
}

// Paints the unlit bars too, in the off colour, so the whole 8 shows faintly behind a digit.
// setTransform replaces the painter's transform rather than adding to it; restore brings the old
// one back for the next cell.
void drawSegments(QPainter& p, int cell, std::uint8_t lit, const LedStyle& style) {
  const QRectF box = cellRect(cell).adjusted(3.2, 2.6, -3.2, -2.6);
  p.save();
  p.setTransform(slant(cell));
  p.setPen(Qt::NoPen);
  for (int s = kA; s <= kG; ++s) {
    const QPainterPath path = segmentPath(static_cast<Segment>(s), box, style.thickness);
    if (lit & (1u << s)) {
      p.setPen(QPen(style.glow, 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.setBrush(style.on);
    } else {
      p.setPen(Qt::NoPen);
      p.setBrush(style.off);
    }
    p.drawPath(path);
  }
  p.restore();
}

void drawColon(QPainter& p, int cell, const QColor& dot, const QColor& glow, double size) {
  const QRectF r = cellRect(cell);
  p.save();
  p.setPen(QPen(glow, 1.4));
  p.setBrush(dot);
  for (const double y : {8.5, 16.0}) {
    p.drawRoundedRect(QRectF(r.center().x() - size / 2, y - size / 2, size, size), size / 3, size / 3);
  }
  p.restore();
}

QImage ledStrip(const QColor& top, const QColor& bottom, const LedStyle& style) {
  QImage strip = newStrip(top, bottom);
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  for (int d = 0; d < 10; ++d) drawSegments(p, d, kDigitSegments[std::size_t(d)], style);
  drawColon(p, kSeparatorCell, style.on, style.glow, 2.8);
  // Same place and size as the separator, so switching between the two cells changes the colour
  // and not the position of the dots.
  drawColon(p, kBlinkCell, style.off, Qt::transparent, 2.8);
  return strip;
}

// Smooth digits of a real typeface, glowing on a dark ground.
QImage glowStrip() {
  QImage strip = newStrip(QColor("#0f1d3a"), QColor("#081026"));
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  const QFont font = pixelFont(kSansFamily, 20, QFont::Bold);
  const QColor ink("#d8f1ff");
  const QPen glow(QColor(80, 170, 255, 110), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  for (int d = 0; d < 10; ++d) drawCentredText(p, QString::number(d), cellRect(d).center(), font, ink, glow);
  drawColon(p, kSeparatorCell, ink, QColor(80, 170, 255, 110), 3.0);
  drawColon(p, kBlinkCell, QColor("#21365e"), Qt::transparent, 3.0);
  return strip;
}

// White digits on rounded sweets of many colours.
QImage candyStrip() {
  QImage strip = newStrip(QColor("#1b1d2a"), QColor("#12131c"));
  QPainter p(&strip);
  p.setRenderHint(QPainter::Antialiasing);
  const QColor sweets[] = {QColor("#ff5d8f"), QColor("#ff8c3a"), QColor("#ffc233"), QColor("#7ccf4a"),
                           QColor("#33c1b8"), QColor("#3d9bff"), QColor("#8a6cff"), QColor("#e05cd8"),
                           QColor("#ff6b6b"), QColor("#2ec27e")};
  const QFont font = pixelFont(kSansFamily, 17, QFont::Bold);
  for (int d = 0; d < 10; ++d) {
    // The tile is 14 x 21 within the cell; its 1-pixel border adds half a pixel outside, which
    // leaves 1 pixel of ground between neighbouring sweets.
    const QRectF tile = cellRect(d).adjusted(1, 1.5, -1, -1.5);
    QLinearGradient shine(0, tile.top(), 0, tile.bottom());
    shine.setColorAt(0, sweets[d].lighter(125));
    shine.setColorAt(1, sweets[d].darker(115));
    p.setPen(QPen(sweets[d].darker(150), 1.0));
    p.setBrush(shine);
    p.drawRoundedRect(tile, 4, 4);
    drawCentredText(p, QString::number(d), tile.center() + QPointF(0, 0.3), font, Qt::white,
                    QPen(sweets[d].darker(170), 0.8));
  }
  drawColon(p, kSeparatorCell, QColor("#ff5d8f"), QColor("#ffffff"), 3.4);
  drawColon(p, kBlinkCell, QColor("#3a2a36"), Qt::transparent, 3.4);
  return strip;
}

}  // namespace

// Folder and file name are joined as they stand, so kDigitStripFolder has to end in its own
// separator.
void writeDigitStrips(OutputFolder& out) {
  const std::string folder(kDigitStripFolder);
  out.writeBmp(folder + std::string(kFirstDigitStrip),
               ledStrip(QColor("#0d2014"), QColor("#07140b"),
                        {QColor("#9dffae"), QColor("#16341f"), QColor(90, 255, 120, 70), 2.4}));
  out.writeGif(folder + "红色数码.gif",
               ledStrip(QColor("#1c0606"), QColor("#0e0303"),
                        {QColor("#ff4a36"), QColor("#3b0f0c"), QColor(255, 70, 40, 70), 2.4}));
  out.writeBmp(folder + "冰蓝.bmp", glowStrip());
  out.writeGif(folder + "糖果.gif", candyStrip());
}

}  // namespace langyu::assets::clock
