#include "faces/AnalogFace.h"

#include <QPainter>

#include "settings/SaveIni.h"
#include "settings/StoredColour.h"
#include "settings/StoredValue.h"

using langyu::clock::colourFromColorRef;
using langyu::faces::kHandCentre;
namespace saveini = langyu::clock::saveini;

namespace langyu::clock {

namespace {

// Pixel (64, 64) is the square from 64 to 65; its middle is the pivot.
constexpr QPointF kHalfPixel(0.5, 0.5);

}  // namespace

AnalogFace::AnalogFace(int faceNumber, const QString& caption, const langyu::faces::HandLengths& lengths,
                       FaceHost& host, const QString& programFolder, const langyu::platform::TimeSource& time)
    : SkinnedFace(faceNumber, caption, host, programFolder),
      lengths_(lengths),
      // The colours before the settings are applied.
      hands_{{{colourFromColorRef(saveini::kHandColoursBeforeLoad[0]), 1, kHandCentre},
              {colourFromColorRef(saveini::kHandColoursBeforeLoad[1]), 2, kHandCentre},
              {colourFromColorRef(saveini::kHandColoursBeforeLoad[2]), 3, kHandCentre}}},
      timer1_(time, [this](const QDateTime& now) { Timer1Timer(now.time()); }) {}

void AnalogFace::setHandColour(int hand, quint32 colorRef) {
  if (hand < 0 || hand >= static_cast<int>(hands_.size())) return;
  hands_[hand].colour = colourFromColorRef(colorRef);
  update(handArea(hands_[hand]));
}

void AnalogFace::loadLast() {
  for (int hand = 0; hand < 3; ++hand) {
    if (const auto colour = langyu::clock::storedColour(saveini::read(settings(), keys().fingerColor[hand]))) {
      hands_[hand].colour = *colour;
    }
  }
  // The hands show the time at once, then move as each second begins.
  timer1_.startNow();
}

void AnalogFace::Timer1Timer(const QTime& time) {
  const langyu::faces::HandTips tips = langyu::faces::handTips(time, lengths_);
  const QPointF newTips[] = {tips.second, tips.minute, tips.hour};
  // Only the pixels under a hand's old and new place are painted again.
  QRegion moved;
  for (int hand = 0; hand < 3; ++hand) {
    if (hands_[hand].tip == newTips[hand]) continue;
    moved += handArea(hands_[hand]);
    hands_[hand].tip = newTips[hand];
    moved += handArea(hands_[hand]);
  }
  update(moved);
}

QRect AnalogFace::handArea(const Hand& hand) {
  // The line's box, widened by half the pen (the round cap) and a pixel of
  // antialiasing.
  const qreal margin = hand.width / 2.0 + 1;
  return QRectF(kHandCentre + kHalfPixel, hand.tip + kHalfPixel)
      .normalized()
      .adjusted(-margin, -margin, margin, margin)
      .toAlignedRect();
}

void AnalogFace::paintContents(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  for (int hand : {2, 1, 0}) {  // the second hand on top
    const Hand& h = hands_[hand];
    painter.setPen(QPen(h.colour, h.width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(kHandCentre + kHalfPixel, h.tip + kHalfPixel);
  }
}

}  // namespace langyu::clock
