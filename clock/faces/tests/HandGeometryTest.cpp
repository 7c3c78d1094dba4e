/*
 * Checks the clock-hand calculations against tables of times: first the angles, then the tip
 * points reached with given hand lengths, and last that hour angles a full turn apart give the
 * same point.
 */
#include <gtest/gtest.h>

#include "faces/HandGeometry.h"

using namespace langyu::faces;

namespace {

struct AngleCase {
  QTime time;
  float second, minute, hour;
};

TEST(HandGeometry, AnglesFollowTheTimeOfDay) {
  // Seconds and minutes count 6 degrees each, hours 30 plus half a degree per minute: 15:59:59
  // gives 59 * 6 = 354 twice and 15 * 30 + 59 * 0.5 = 479.5.
  const AngleCase cases[] = {
      {QTime(0, 0, 0), 0, 0, 0},
      {QTime(3, 0, 0), 0, 0, 90},
      {QTime(3, 30, 0), 0, 180, 105},
      {QTime(15, 59, 59), 354, 354, 479.5f},  // afternoon hours go round a second time
      {QTime(23, 59, 59), 354, 354, 719.5f},
      {QTime(12, 1, 30), 180, 6, 360.5f},     // minute hand in whole-minute steps
  };
  for (const AngleCase& c : cases) {
    const HandAngles a = handAngles(c.time);
    EXPECT_EQ(a.second, c.second) << c.time.toString().toStdString();
    EXPECT_EQ(a.minute, c.minute) << c.time.toString().toStdString();
    EXPECT_EQ(a.hour, c.hour) << c.time.toString().toStdString();
  }
}

struct TipCase {
  const char* name;
  QTime time;
  HandLengths lengths;
  QPoint second, minute, hour;  // rounded to pixels
};

TEST(HandGeometry, TipsLieOnTheHandLengthsAroundTheCentre) {
  // Angles run clockwise from the top and y grows downwards: at 03:00:00 the hour angle is 90, so
  // a length of 35 from (64, 64) ends at (99, 64).
  const TipCase cases[] = {
      {"Form2 03:00:00", QTime(3, 0, 0), kForm2HandLengths, {64, 9}, {64, 19}, {99, 64}},
      {"Form2 09:30:45", QTime(9, 30, 45), kForm2HandLengths, {9, 64}, {64, 109}, {30, 55}},
      {"Form3 06:00:00", QTime(6, 0, 0), kForm3HandLengths, {64, 19}, {64, 29}, {64, 89}},
      {"Form2 15:59:59", QTime(15, 59, 59), kForm2HandLengths, {58, 9}, {59, 19}, {94, 81}},
  };
  for (const TipCase& c : cases) {
    const HandTips tips = handTips(c.time, c.lengths);
    EXPECT_EQ(tips.second.toPoint(), c.second) << c.name;
    EXPECT_EQ(tips.minute.toPoint(), c.minute) << c.name;
    EXPECT_EQ(tips.hour.toPoint(), c.hour) << c.name;
  }
}

// 479.5 - 360 = 119.5; the tolerance absorbs rounding in the trigonometry.
TEST(HandGeometry, AnAfternoonHourIsDrawnWhereItsMorningTwinIs) {
  const QPointF afternoon = handTip(kHandCentre, 35, 479.5f);
  const QPointF morning = handTip(kHandCentre, 35, 119.5f);
  EXPECT_NEAR(afternoon.x(), morning.x(), 1e-4);
  EXPECT_NEAR(afternoon.y(), morning.y(), 1e-4);
}

}  // namespace
