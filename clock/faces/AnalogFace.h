#pragma once
// An analog face: second, minute and hour hands drawn as three lines from the
// dial centre over the skin, moved once a second. Form2 and Form3 differ only
// in caption, settings section and hand lengths.

#include <QColor>

#include <array>

#include "faces/HandGeometry.h"
#include "faces/SecondTimer.h"
#include "faces/SkinnedFace.h"

namespace langyu::clock {

class AnalogFace : public SkinnedFace {
 public:
  void setHandColour(int hand, quint32 colorRef) override;

  // What the face shows now; hand 0 second, 1 minute, 2 hour.
  QPointF handTip(int hand) const { return hands_.at(hand).tip; }
  QColor handColour(int hand) const { return hands_.at(hand).colour; }

 protected:
  AnalogFace(int faceNumber, const QString& caption, const langyu::faces::HandLengths& lengths, FaceHost& host,
             const QString& programFolder, const langyu::platform::TimeSource& time);

  void loadLast() override;
  void paintContents(QPainter& painter) override;

 private:
  struct Hand {
    QColor colour;
    int width;
    QPointF tip;
  };

  void Timer1Timer(const QTime& time);
  static QRect handArea(const Hand& hand);  // the pixels the hand is drawn on

  const langyu::faces::HandLengths lengths_;
  std::array<Hand, 3> hands_;
  langyu::faces::SecondTimer timer1_;
};

}  // namespace langyu::clock
