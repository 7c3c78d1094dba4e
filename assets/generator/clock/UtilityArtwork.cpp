// The About box: a pale sky with a small clock where a dialog's icon stands,
// and a quiet band behind the credit line and buttons. The timetable: ruled
// paper with a light band behind its title.

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "clock/UtilityArtwork.h"
#include "drawing/Paint.h"

namespace langyu::assets::clock {
namespace {

using namespace drawing;

// The windows' client sizes in pixels.
constexpr int kAboutWidth = 391;
constexpr int kAboutHeight = 281;
constexpr int kTimetableWidth = 791;
constexpr int kTimetableHeight = 425;

void smallClock(QPainter& p, QPointF c, double r) {
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 40));
  p.drawEllipse(c + QPointF(2, 3), r + 3, r + 3);
  QLinearGradient rim(c - QPointF(r, r), c + QPointF(r, r));
  rim.setColorAt(0, QColor("#f8fbff"));
  rim.setColorAt(1, QColor("#7d8ea3"));
  p.setBrush(rim);
  p.drawEllipse(c, r + 2, r + 2);
  QRadialGradient dial(c - QPointF(r / 3, r / 3), r * 1.4);
  dial.setColorAt(0, Qt::white);
  dial.setColorAt(1, QColor("#dfe8f2"));
  p.setBrush(dial);
  p.drawEllipse(c, r - 2, r - 2);
  drawTicks(p, c, r - 4, 5, QPen(QColor("#2b3a55"), 2.0, Qt::SolidLine, Qt::FlatCap), 12);
  const auto hand = [&](double degrees, double length, double width, const QColor& colour) {
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, onDial(c, length, degrees));
  };
  hand(300, r * 0.5, 3.2, QColor("#2b3a55"));
  hand(60, r * 0.72, 2.2, QColor("#2b3a55"));
  hand(200, r * 0.8, 1.0, QColor("#d23c3c"));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor("#d23c3c"));
  p.drawEllipse(c, 2.2, 2.2);
}

QImage aboutPicture() {
  QImage picture(kAboutWidth, kAboutHeight, QImage::Format_RGB32);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, kAboutHeight);
  sky.setColorAt(0.0, QColor("#e4f0fb"));
  sky.setColorAt(0.55, QColor("#f6f9fc"));
  sky.setColorAt(1.0, QColor("#e9eef4"));
  p.fillRect(picture.rect(), sky);
  // A band of colour down the left edge, under the clock.
  QLinearGradient band(0, 0, 0, kAboutHeight);
  band.setColorAt(0, QColor("#3f6fa8"));
  band.setColorAt(1, QColor("#7fb0d8"));
  p.fillRect(QRect(0, 0, 6, kAboutHeight), band);
  smallClock(p, QPointF(54, 52), 30);
  // A borderless box needs an edge of its own.
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setPen(QColor("#5d7392"));
  p.setBrush(Qt::NoBrush);
  p.drawRect(0, 0, kAboutWidth - 1, kAboutHeight - 1);
  p.end();
  return picture;
}

QImage timetablePicture() {
  QImage picture(kTimetableWidth, kTimetableHeight, QImage::Format_RGB32);
  QPainter p(&picture);
  p.fillRect(picture.rect(), QColor("#fbf8ef"));
  // Faint ruled lines, as in an exercise book.
  p.setPen(QPen(QColor("#e6dfcc"), 1));
  for (int y = 60; y < kTimetableHeight; y += 12) p.drawLine(0, y, kTimetableWidth, y);
  p.setPen(QPen(QColor("#efc9c0"), 1));
  p.drawLine(48, 0, 48, kTimetableHeight);
  QLinearGradient title(0, 0, 0, 52);
  title.setColorAt(0, QColor("#d8e9d0"));
  title.setColorAt(1, QColor("#fbf8ef"));
  p.fillRect(QRect(0, 0, kTimetableWidth, 52), title);
  p.end();
  return picture;
}

}  // namespace

void writeUtilityArtwork(OutputFolder& out) {
  out.writeBmp("Skins/About/about.bmp", aboutPicture());
  out.writeBmp("Skins/Syllabus/syllabus.bmp", timetablePicture());
}

}  // namespace langyu::assets::clock
