#pragma once
// Where the hands of the analog faces point: angles in degrees clockwise from
// twelve o'clock, and the moving end (tip) of each hand. The arithmetic is
// single precision with pi taken as 4 * atan(1), so the tips land on the same
// pixels at every tick.

#include <QPointF>
#include <QTime>

namespace langyu::faces {

struct HandLengths {
  float second;
  float minute;
  float hour;
};

inline constexpr HandLengths kForm2HandLengths{55.0f, 45.0f, 35.0f};
inline constexpr HandLengths kForm3HandLengths{45.0f, 35.0f, 25.0f};

// The fixed end of every hand, in pixels from the window's top-left corner.
inline constexpr QPointF kHandCentre{64.0, 64.0};

struct HandAngles {
  float second;  // 6 s
  float minute;  // 6 m: whole-minute steps
  float hour;    // 30 h + 0.5 m, h from 0 to 23 (so up to 719.5)
};

struct HandTips {
  QPointF second;
  QPointF minute;
  QPointF hour;
};

HandAngles handAngles(const QTime& time);

// centre + length * (sin a, -cos a)
QPointF handTip(QPointF centre, float length, float degrees);

HandTips handTips(const QTime& time, const HandLengths& lengths, QPointF centre = kHandCentre);

}  // namespace langyu::faces
