#pragma once
// Drawing helpers shared by the picture families: fonts by pixel size, text
// centred on its own outline, points on a dial, dial ticks and numerals.

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <functional>

namespace langyu::assets::drawing {

inline const QString kSansFamily = QStringLiteral("Noto Sans CJK SC");
inline const QString kSerifFamily = QStringLiteral("Noto Serif CJK SC");
inline const QString kKaiFamily = QStringLiteral("AR PL UKai CN");

// The centre of pixel (64, 64), where the faces fix the inner end of the hands.
inline constexpr QPointF kDialCentre{64.5, 64.5};

// A transparent, anti-aliased square icon `pixels` wide, drawn by `draw` in a
// square of `units` drawing units; `draw` gets one device pixel in those units.
QImage drawIcon(int pixels, double units, const std::function<void(QPainter& p, double px)>& draw);

QFont pixelFont(const QString& family, int pixels, int weight = QFont::Normal);

// A point `radius` away from `centre`, `degrees` clockwise from twelve o'clock.
QPointF onDial(QPointF centre, double radius, double degrees);

// Draws text whose ink is centred on `centre` (not its line box: CJK fonts
// have tall line boxes that would push digits off centre).
void drawCentredText(QPainter& p, const QString& text, QPointF centre, const QFont& font, const QBrush& fill,
                     const QPen& outline = Qt::NoPen);

// `count` radial ticks reaching in from `outer` by `length`; every
// `skipEvery`-th tick (counting from twelve) is left out when it is not 0.
void drawTicks(QPainter& p, QPointF centre, double outer, double length, const QPen& pen, int count,
               int skipEvery = 0);

// Twelve labels clockwise from twelve o'clock; empty ones are skipped.
void drawNumerals(QPainter& p, QPointF centre, double radius, const QStringList& labels, const QFont& font,
                  const QBrush& fill);

// A ring between two radii filled with `brush`.
void fillRing(QPainter& p, QPointF centre, double outer, double inner, const QBrush& brush);

QColor mix(const QColor& a, const QColor& b, double t);

}  // namespace langyu::assets::drawing
