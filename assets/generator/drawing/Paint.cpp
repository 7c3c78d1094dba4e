/*
 * Implements the drawing helpers on plain QPainter calls. onDial is the base of the dial
 * functions: ticks and numerals get their positions from it, and numerals are then drawn by
 * drawCentredText. Helpers that change the pen or brush of a caller's painter save and restore its
 * state, so calls can be mixed freely with the caller's own drawing.
 */
#include "drawing/Paint.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>

namespace langyu::assets::drawing {

QImage drawIcon(int pixels, double units, const std::function<void(QPainter& p, double px)>& draw) {
  QImage icon(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
  icon.fill(Qt::transparent);
  QPainter p(&icon);
  p.setRenderHint(QPainter::Antialiasing);
  const double unit = pixels / units;
  // For 16 pixels and 64 units the scale is 0.25, and the drawing is told that one device pixel
  // measures 4 units.
  p.scale(unit, unit);
  draw(p, 1.0 / unit);
  return icon;
}

QFont pixelFont(const QString& family, int pixels, int weight) {
  QFont font(family);
  font.setPixelSize(pixels);
  font.setWeight(static_cast<QFont::Weight>(weight));
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

QPointF onDial(QPointF centre, double radius, double degrees) {
  const double a = degrees * std::numbers::pi / 180.0;
  // The sine goes with x and the cosine is subtracted because y grows downwards: 90 degrees lands
  // right of the centre, and a negative radius lands opposite.
  return {centre.x() + radius * std::sin(a), centre.y() - radius * std::cos(a)};
}

void drawCentredText(QPainter& p, const QString& text, QPointF centre, const QFont& font, const QBrush& fill,
                     const QPen& outline) {
  QPainterPath path;
  path.addText(0, 0, font, text);
  const QRectF ink = path.boundingRect();
  // The path is laid out at the origin first, since its ink box is known only once the glyphs are
  // outlines.
  path.translate(centre - ink.center());
  p.save();
  p.setPen(outline);
  p.setBrush(fill);
  p.drawPath(path);
  p.restore();
}

void drawTicks(QPainter& p, QPointF centre, double outer, double length, const QPen& pen, int count, int skipEvery) {
  p.save();
  p.setPen(pen);
  for (int i = 0; i < count; ++i) {
    if (skipEvery != 0 && i % skipEvery == 0) continue;
    const double deg = 360.0 * i / count;
    p.drawLine(onDial(centre, outer, deg), onDial(centre, outer - length, deg));
  }
  p.restore();
}

void drawNumerals(QPainter& p, QPointF centre, double radius, const QStringList& labels, const QFont& font,
                  const QBrush& fill) {
  for (int i = 0; i < labels.size() && i < 12; ++i) {
    if (labels[i].isEmpty()) continue;
    drawCentredText(p, labels[i], onDial(centre, radius, 30.0 * i), font, fill);
  }
}

void fillRing(QPainter& p, QPointF centre, double outer, double inner, const QBrush& brush) {
  QPainterPath ring;
  ring.addEllipse(centre, outer, outer);
  ring.addEllipse(centre, inner, inner);
  // Points inside the inner ellipse are enclosed twice, which this rule counts as outside, so the
  // hole stays unpainted.
  ring.setFillRule(Qt::OddEvenFill);
  p.save();
  p.setPen(Qt::NoPen);
  p.setBrush(brush);
  p.drawPath(ring);
  p.restore();
}

// Blends linearly, a at t = 0 and b at t = 1; t is not clamped, and the alpha of both inputs is
// dropped.
QColor mix(const QColor& a, const QColor& b, double t) {
  return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
                          float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

}  // namespace langyu::assets::drawing
