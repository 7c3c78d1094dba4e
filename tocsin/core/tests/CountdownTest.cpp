#include <gtest/gtest.h>

#include "core/Countdown.h"

namespace langyu::tocsin {
namespace {

// From the 15th second on every tick asks for the action, until cancelled.
TEST(Countdown, AsksFromTheFifteenthSecondOnWhileItRuns) {
  Countdown countdown;
  countdown.start();
  for (int second = 1; second <= 14; ++second) ASSERT_FALSE(countdown.tick()) << second;
  for (int second = 15; second <= 17; ++second) ASSERT_TRUE(countdown.tick()) << second;
  EXPECT_EQ(countdown.position(), Countdown::kFull);
}

// Ticks that arrive before a start or after a cancel (a timer event queued
// behind the close) neither move the bar nor ask; only a new start counts
// again, from an empty bar. A start while running keeps the pace.
TEST(Countdown, ACancelledCountdownNeverAsksUntilStartedAgain) {
  Countdown countdown;
  for (int second = 1; second <= 20; ++second) ASSERT_FALSE(countdown.tick()) << "never started";
  EXPECT_EQ(countdown.position(), 0);

  countdown.start();
  for (int second = 1; second <= 15; ++second) countdown.tick();
  countdown.cancel();
  EXPECT_FALSE(countdown.running());
  EXPECT_EQ(countdown.position(), 0);
  for (int second = 1; second <= 20; ++second) ASSERT_FALSE(countdown.tick()) << "after cancel";

  countdown.start();
  for (int second = 1; second <= 5; ++second) countdown.tick();
  countdown.start();
  EXPECT_EQ(countdown.position(), 5);
  for (int second = 6; second <= 14; ++second) ASSERT_FALSE(countdown.tick()) << second;
  EXPECT_TRUE(countdown.tick());
}

}  // namespace
}  // namespace langyu::tocsin
