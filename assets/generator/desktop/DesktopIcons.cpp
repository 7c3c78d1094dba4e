/*
 * Draws three icons as vector shapes in a 64-unit square and stores each as a PNG at every size in
 * kIconSizes. writeDesktopIcons pairs drawings with names by index; png() has drawIcon scale the
 * painter and run the drawing, then encodes the result in memory, and the bytes go out under the
 * path built by iconPath. The drawings share no state and take their line widths from px, so the
 * same code serves 16 and 256 pixels.
 */
#include "desktop/DesktopIcons.h"

#include <functional>
#include <stdexcept>

#include <QBuffer>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "drawing/Paint.h"

namespace langyu::assets::desktop {
namespace {

using namespace drawing;

// Every icon is drawn in a 64-unit square. `px` is one device pixel in those
// units: outlines never get thinner than that.
using Drawing = std::function<void(QPainter& p, double px)>;

void drawClock(QPainter& p, double px) {
  const QPointF c(32, 32);
  QRadialGradient rim(QPointF(24, 18), 48);
  rim.setColorAt(0, QColor("#5aa2ff"));
  rim.setColorAt(1, QColor("#1a4c9c"));
  p.setPen(QPen(QColor("#0f2f66"), std::max(px, 1.0)));
  p.setBrush(rim);
  p.drawEllipse(c, 30, 30);
  QRadialGradient face(QPointF(26, 22), 36);
  face.setColorAt(0, QColor("#ffffff"));
  face.setColorAt(1, QColor("#dfe7f2"));
  p.setPen(Qt::NoPen);
  p.setBrush(face);
  p.drawEllipse(c, 24, 24);
  p.setBrush(QColor("#6b7a90"));
  // Below 32 pixels px exceeds 2 (64 / 24 is about 2.7), and only the dots at 12, 3, 6 and 9 are
  // drawn; from 32 pixels up there is room for all twelve.
  for (int h = 0; h < 12; h += (px > 2 ? 3 : 1)) p.drawEllipse(onDial(c, 20, h * 30.0), std::max(1.6, px), std::max(1.6, px));
  const QColor ink("#1d2530");
  // At 16 pixels px is 4, so the hand is 6 units or 1.5 device pixels wide; at 64 pixels the 4
  // units win.
  p.setPen(QPen(ink, std::max(4.0, 1.5 * px), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, onDial(c, 12, 300));  // ten past ten
  p.setPen(QPen(ink, std::max(3.0, 1.2 * px), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, onDial(c, 18, 60));
  p.setPen(QPen(QColor("#d7263d"), std::max(1.5, px), Qt::SolidLine, Qt::RoundCap));
  p.drawLine(c, onDial(c, 20, 180));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#d7263d"));
  p.drawEllipse(c, std::max(2.5, px), std::max(2.5, px));
}

void drawBell(QPainter& p, double px) {
  QPainterPath bell;
  bell.moveTo(10, 48);
  bell.cubicTo(16, 42, 14, 30, 18, 22);
  bell.cubicTo(22, 12, 42, 12, 46, 22);
  bell.cubicTo(50, 30, 48, 42, 54, 48);
  bell.closeSubpath();
  QLinearGradient gold(QPointF(14, 14), QPointF(50, 50));
  gold.setColorAt(0, QColor("#ffe27a"));
  gold.setColorAt(1, QColor("#d08a00"));
  p.setPen(QPen(QColor("#7a4a00"), std::max(1.5, px)));
  p.setBrush(gold);
  p.drawPath(bell);
  // The lip spans y 46 to 52 and so covers the bell's straight lower edge at 48.
  p.drawRoundedRect(QRectF(8, 46, 48, 6), 3, 3);
  p.setBrush(QColor("#7a4a00"));
  p.drawEllipse(QPointF(32, 56), 5, 5);  // the clapper
  p.drawEllipse(QPointF(32, 11), 3.5, 3.5);
  // Strokes either side: the bell rings.
  p.setPen(QPen(QColor("#d7263d"), std::max(3.0, 1.2 * px), Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: 100 to 260
  // bulges left, and -80 to 80 in the next call bulges right.
  p.drawArc(QRectF(0, 10, 16, 28), 100 * 16, 160 * 16);
  p.drawArc(QRectF(48, 10, 16, 28), -80 * 16, 160 * 16);
}

void drawPower(QPainter& p, double px) {
  const QPointF c(32, 32);
  QRadialGradient disc(QPointF(24, 20), 44);
  disc.setColorAt(0, QColor("#ff6b6b"));
  disc.setColorAt(1, QColor("#a4161a"));
  p.setPen(QPen(QColor("#5c0a0d"), std::max(1.0, px)));
  p.setBrush(disc);
  p.drawEllipse(c, 30, 30);
  const QPen stroke(QColor("#ffffff"), std::max(6.0, 1.5 * px), Qt::SolidLine, Qt::RoundCap);
  p.setPen(stroke);
  p.setBrush(Qt::NoBrush);
  // Running from 125 through 290 degrees, the arc ends at 55, which leaves a 70 degree gap centred
  // on the top for the upright stroke.
  p.drawArc(QRectF(16, 17, 32, 32), 125 * 16, 290 * 16);
  p.drawLine(QPointF(32, 11), QPointF(32, 30));
}

QByteArray png(const Drawing& draw, int pixels) {
  const QImage icon = drawIcon(pixels, 64, draw);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // PNG stores straight alpha, so the premultiplied icon is converted first; a failed save throws
  // before anything is written for this icon.
  if (!icon.convertToFormat(QImage::Format_ARGB32).save(&buffer, "PNG")) {
    throw std::runtime_error("cannot encode a desktop icon");
  }
  return bytes;
}

}  // namespace

std::string iconPath(std::string_view name, int pixels) {
  const std::string size = std::to_string(pixels);
  return "icons/hicolor/" + size + "x" + size + "/apps/" + std::string(name) + ".png";
}

void writeDesktopIcons(OutputFolder& out) {
  // The order must match kIconNames. A name added there without a drawing here would leave an
  // empty function, which throws when called.
  const std::array<Drawing, kIconNames.size()> drawings{drawClock, drawBell, drawPower};
  for (std::size_t i = 0; i < kIconNames.size(); ++i) {
    for (const int pixels : kIconSizes) {
      const QByteArray bytes = png(drawings[i], pixels);
      // The length is passed explicitly because PNG data contains zero bytes.
      out.write(iconPath(kIconNames[i], pixels), std::string_view(bytes.constData(), std::size_t(bytes.size())));
    }
  }
}

}  // namespace langyu::assets::desktop
