/*
 * Converts a time to hand angles and those to tip points; handTips chains both steps for the three
 * hands.
 */
#include "faces/HandGeometry.h"

#include <cmath>

namespace langyu::faces {

HandAngles handAngles(const QTime& time) {
  const float s = static_cast<float>(time.second());
  const float m = static_cast<float>(time.minute());
  const float h = static_cast<float>(time.hour());
  // 15:30 gives 450 + 15 = 465 degrees, which points the same way as 105.
  return {6.0f * s, 6.0f * m, 30.0f * h + 0.5f * m};
}

QPointF handTip(QPointF centre, float length, float degrees) {
  const float pi = 4.0f * std::atan(1.0f);
  const float radians = degrees * pi / 180.0f;
  const float x = static_cast<float>(centre.x()) + length * std::sin(radians);
  // Screen y grows downwards, hence the minus: 0 degrees, length 55 from (64, 64) ends at (64, 9).
  const float y = static_cast<float>(centre.y()) - length * std::cos(radians);
  return {x, y};
}

HandTips handTips(const QTime& time, const HandLengths& lengths, QPointF centre) {
  const HandAngles a = handAngles(time);
  return {handTip(centre, lengths.second, a.second), handTip(centre, lengths.minute, a.minute),
          handTip(centre, lengths.hour, a.hour)};
}

}  // namespace langyu::faces
