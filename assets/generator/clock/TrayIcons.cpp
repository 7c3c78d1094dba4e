// Tray icons of Clock (Skins/Skin): 10.ico is the still picture, 0.ico to
// 9.ico the frames shown at seconds ending in 0 to 9, so the red second hand
// goes round once in ten seconds. Each file holds a 16 and a 32 pixel image.

#include <string>
#include <vector>

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "clock/ClockData.h"
#include "drawing/Paint.h"
#include "writers/PictureEncoders.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;

constexpr int kStill = 10;

// Drawn in a 32-unit square; at 16 pixels the lines are kept at least one
// pixel wide so that the hands stay visible.
QImage trayClock(int pixels, int frame) {
  const bool small = pixels < 24;
  return drawIcon(pixels, 32, [&](QPainter& p, double px) {
    const QPointF c(16, 16);

    QRadialGradient rim(QPointF(12, 9), 24);
    rim.setColorAt(0, QColor("#5aa2ff"));
    rim.setColorAt(1, QColor("#1a4c9c"));
    p.setPen(QPen(QColor("#0f2f66"), px));
    p.setBrush(rim);
    p.drawEllipse(c, 15.5 - px / 2, 15.5 - px / 2);
    QRadialGradient face(QPointF(13, 11), 18);
    face.setColorAt(0, QColor("#ffffff"));
    face.setColorAt(1, QColor("#dfe7f2"));
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawEllipse(c, small ? 12.0 : 12.5, small ? 12.0 : 12.5);

    const QColor ink("#1d2530");
    if (small) {
      p.setBrush(QColor("#6b7a90"));
      for (int h = 0; h < 12; h += 3) p.drawEllipse(onDial(c, 9.8, h * 30.0), 1.1, 1.1);
    } else {
      drawTicks(p, c, 12, 2.2, QPen(QColor("#6b7a90"), 1.0), 12, 3);
      drawTicks(p, c, 12, 3.2, QPen(ink, 1.6), 4);
    }

    if (frame != kStill) {
      // A fading trail behind the second hand shows its sweep.
      const double angle = frame * 36.0;
      QPainterPath trail;
      trail.moveTo(c);
      trail.arcTo(QRectF(c.x() - 11, c.y() - 11, 22, 22), 90 - angle, 36);
      trail.closeSubpath();
      p.setBrush(QColor(229, 57, 53, 55));
      p.drawPath(trail);
    }

    // Hand widths in device pixels at 16 pixels, in drawing units at 32.
    const double hourWidth = small ? 1.5 * px : 2.4;
    const double minuteWidth = small ? 1.0 * px : 1.6;
    const double secondWidth = small ? 1.0 * px : 1.0;
    const double hub = small ? 0.9 * px : 1.6;
    p.setPen(QPen(ink, hourWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, onDial(c, 6.5, 305));
    p.setPen(QPen(ink, minuteWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, onDial(c, 9.5, 60));
    p.setPen(Qt::NoPen);
    if (frame != kStill) {
      const QColor red("#e53935");
      p.setPen(QPen(red, secondWidth, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(onDial(c, small ? 0 : -2.5, frame * 36.0), onDial(c, 10.5, frame * 36.0));
      p.setPen(Qt::NoPen);
      p.setBrush(red);
    } else {
      p.setBrush(ink);
    }
    p.drawEllipse(c, hub, hub);
  });
}

}  // namespace

void writeTrayIcons(OutputFolder& out) {
  for (int frame = 0; frame <= kStill; ++frame) {
    const std::vector<QImage> sizes{trayClock(16, frame), trayClock(32, frame)};
    out.write(std::string(kTrayIconFolder) + std::to_string(frame) + ".ico", encodeIco(sizes));
  }
}

}  // namespace langyu::assets::clock
