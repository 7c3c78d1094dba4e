#include <gtest/gtest.h>

#include "Countdown.h"

namespace langyu::tocsin {
namespace {

// The action is asked for from the 15th second on, every second, until the
// window closes; a closed window starts again from an empty bar.
TEST(Countdown, AsksFromTheFifteenthSecondOnAndStartsAgainWhenClosed) {
  Countdown countdown;
  for (int second = 1; second <= 14; ++second) ASSERT_FALSE(countdown.tick()) << second;
  EXPECT_EQ(countdown.position(), 14);
  countdown.reset();
  for (int second = 1; second <= 14; ++second) ASSERT_FALSE(countdown.tick()) << second;
  EXPECT_TRUE(countdown.tick());
  EXPECT_TRUE(countdown.tick());
  EXPECT_TRUE(countdown.tick());
  EXPECT_EQ(countdown.position(), Countdown::kFull);
  countdown.reset();
  EXPECT_EQ(countdown.position(), 0);
  EXPECT_FALSE(countdown.tick());
}

TEST(Countdown, WarningPerSessionAction) {
  EXPECT_STREQ(countdownText(AlarmAction::ShutDown), "注意：系统将在15秒后关闭！");
  EXPECT_STREQ(countdownText(AlarmAction::LogOff), "注意：系统将在15秒后注消！");
  EXPECT_STREQ(countdownText(AlarmAction::Restart), "注意：系统将在15秒后重启！");
  EXPECT_STREQ(countdownText(AlarmAction::Remind), "");
}

}  // namespace
}  // namespace langyu::tocsin
