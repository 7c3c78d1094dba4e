/*
 * Runs tables of stored texts through the parsers for numbers, switches, colours and positions,
 * and checks the way back from pixels to twips. An empty optional in a table means the text must
 * be refused.
 */
#include <gtest/gtest.h>

#include "settings/SettingText.h"
#include "settings/StoredValue.h"
#include "settings/Twips.h"

using namespace langyu::clock;

namespace {

TEST(SettingText, NumbersAndSwitches) {
  struct Case {
    const char* text;
    std::optional<int> integer;
    std::optional<bool> on;
  };
  // Both parsers see each text, so a refused number must also give no switch state, not off.
  // 99999999999 has the right form but does not fit an int.
  const Case cases[] = {
      {"1", 1, true},     {" 1 ", 1, true},  {"+1", 1, true},     {"0", 0, false},
      {"2", 2, false},    {"-1", -1, false}, {"255", 255, false}, {"05000", 5000, false},
      {"", {}, {}},       {"-", {}, {}},     {"abc", {}, {}},     {"1abc", {}, {}},
      {"1.0", {}, {}},    {"1e3", {}, {}},   {"0x1", {}, {}},     {"99999999999", {}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(storedNumber(QString::fromUtf8(c.text)), c.integer) << c.text;
    EXPECT_EQ(settingSwitch(QString::fromUtf8(c.text)), c.on) << c.text;
  }
}

TEST(SettingText, ColoursAreStoredRedInTheLowByte) {
  EXPECT_EQ(storedColour("255"), QColor(255, 0, 0));
  EXPECT_EQ(storedColour("16711680"), QColor(0, 0, 255));
  EXPECT_EQ(storedColour("16744703"), QColor(255, 128, 255));  // &H00FF80FF&
  // 2500316 is 0x2626DC: the low byte DC is red.
  EXPECT_EQ(storedColour("2500316"), QColor(0xDC, 0x26, 0x26));
  EXPECT_EQ(storedColour("-16777216"), QColor(0, 0, 0));  // only the low 24 bits carry colour
  EXPECT_EQ(storedColour(""), std::nullopt);
  EXPECT_EQ(storedColour("red"), std::nullopt);
  EXPECT_EQ(storedColour("1.5"), std::nullopt);
  // This is 2 to the power 32, one past the largest value accepted.
  EXPECT_EQ(storedColour("4294967296"), std::nullopt);
}

TEST(Twips, StoredPositionsBecomePixels) {
  // Halves decide the rounding: 8 / 15 is 0.53 and gives 1, 7 / 15 is 0.47 and gives 0. 1e30 is a
  // number but lies beyond kFarthestPixel.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"16665", 1111}, {"600", 40},  {"0", 0},     {"-150", -10}, {"1500.0", 100}, {"1.5E+04", 1000},
      {"22", 1},       {"8", 1},     {"-8", -1},   {"7", 0},      {"", {}},        {"left", {}},
      {"1e30", {}},
  };
  for (const auto& [text, pixels] : cases) EXPECT_EQ(pixelsFromTwipsText(text), pixels) << text;
}

TEST(Twips, PixelsAreWrittenAsSinglePrecisionTwips) {
  // 1000000 pixels are 15000000 twips, eight digits, so the text changes to exponent form.
  const std::pair<int, const char*> cases[] = {
      {1111, "16665"}, {0, "0"}, {-10, "-150"}, {2560, "38400"}, {1000000, "1.5E+07"},
  };
  for (const auto& [pixels, text] : cases) EXPECT_EQ(twipsTextFromPixels(pixels).toStdString(), text) << pixels;
}

}  // namespace
