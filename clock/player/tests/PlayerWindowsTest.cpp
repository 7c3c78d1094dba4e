// The control panel's way to the song player's and the weather page's windows.
#include <gtest/gtest.h>

#include "player/PlayerWindows.h"
#include "player/tests/PlayerFixture.h"
#include "weather/Form9.h"

namespace langyu::clock::testing {
namespace {

TEST(PlayerWindowsWeather, TheMenuCommandOpensOneWeatherPage) {
  PlayerFolders folders;
  PlayerWindows windows(folders.program, TestSwitches{});
  EXPECT_FALSE(windows.weather());
  windows.openWeather();
  ASSERT_TRUE(windows.weather());
  Form9* first = windows.weather();
  EXPECT_TRUE(first->isVisible());
  EXPECT_EQ(first->windowTitle(), QStringLiteral("天气预报"));
  windows.openWeather();
  EXPECT_EQ(windows.weather(), first);
}

}  // namespace
}  // namespace langyu::clock::testing
