#include <gtest/gtest.h>

#include "LogoClickCount.h"

namespace langyu::off {
namespace {

// The click numbers (from 1) that report the banner, over `clicks` clicks.
std::vector<int> bannerClicks(LogoClickCount& count, int clicks) {
  std::vector<int> shown;
  for (int i = 1; i <= clicks; ++i) {
    if (count.click()) shown.push_back(i);
  }
  return shown;
}

TEST(LogoClickCount, OnlyTheEighteenthClickShowsTheBanner) {
  LogoClickCount count;
  EXPECT_EQ(bannerClicks(count, 17), std::vector<int>{});
  EXPECT_EQ(bannerClicks(count, 1), std::vector<int>{1});
  EXPECT_EQ(bannerClicks(count, 1000), std::vector<int>{});
}

TEST(LogoClickCount, ResetStartsTheCountAgain) {
  LogoClickCount count;
  bannerClicks(count, 17);
  count.reset();
  EXPECT_EQ(bannerClicks(count, 18), std::vector<int>{18});
  count.reset();  // also after the banner was reached
  EXPECT_EQ(bannerClicks(count, 18), std::vector<int>{18});
}

}  // namespace
}  // namespace langyu::off
