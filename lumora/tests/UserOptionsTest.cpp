// The show options of the user settings dialog: number fields, what
// activation shows, and what 确定 and 默认设置 write, in which order.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "IniSettings.h"
#include "config/UserOptions.h"
#include "testsupport/TempDir.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;

// Leading blanks and a sign are accepted, but a trailing blank, a fraction or full-width digits
// are not. 2147483648 is one more than the largest int and must give nullopt instead of wrapping.
TEST(WholeNumberText, AcceptsSignedDecimalsThatFitAnInt) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"15", 15},        {" 7", 7},        {"-3", -3},          {"+4", 4},          {"2147483647", 2147483647},
      {"", std::nullopt}, {"-", std::nullopt}, {"1.5", std::nullopt}, {"12a", std::nullopt}, {"7 ", std::nullopt},
      {"2147483648", std::nullopt}, {"１２", std::nullopt}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(parseWholeNumber(QString::fromUtf8(text)), expected) << text;
}

TEST(NumberFieldLimits, TimeHasOnlyALowerLimitAndSpeedStaysWithinOneToAHundred) {
  struct Case {
    const char* text;
    std::optional<QString> seconds, speed;
  };
  // An expected nullopt means the limiter has nothing to replace. 150 is cut to 100 for speed
  // only, while 0 and -20 rise to 1 in both fields. Empty text and a lone minus pass unchanged
  // here; saving is what reports them.
  const Case cases[] = {{"0", "1", "1"},          {"-20", "1", "1"},          {"1", std::nullopt, std::nullopt},
                        {"150", std::nullopt, "100"}, {"100", std::nullopt, std::nullopt},
                        {"99999", std::nullopt, "100"}, {"", std::nullopt, std::nullopt}, {"-", std::nullopt, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(limitedSecondsText(c.text), c.seconds) << c.text;
    EXPECT_EQ(limitedSpeedText(c.text), c.speed) << c.text;
  }
}

TEST(NumberFieldLimits, MessageNamesTheText) {
  EXPECT_EQ(notAnIntegerMessage(""), "'' is not a valid integer value");
  EXPECT_EQ(notAnIntegerMessage("1x"), "'1x' is not a valid integer value");
  // The text must appear as typed, so a percent sign in it may not act as a format placeholder.
  EXPECT_EQ(notAnIntegerMessage("%s"), "'%s' is not a valid integer value");
}

class UserOptionsFile : public ::testing::Test {
 protected:
  // Each test gets a fresh fixture and so its own folder; scr.ini does not exist until the test or
  // the code under test writes it.
  QString ini() const { return QString::fromStdString(dir_.file("scr.ini")); }
  std::string text() const { return TempDir::read(dir_.file("scr.ini")); }
  TempDir dir_;
};

TEST_F(UserOptionsFile, ActivationWithoutAFileShowsTheDialogsOwnDefaults) {
  // These starting values differ from the defaults, so a read that left the controls as they were
  // would fail below.
  ShowOptionControls shown;
  shown.pictureOrder = 1;
  shown.fit = 2;
  shown.secondsText = "99";
  const ShowOptionControls c = readShowOptions(IniSettings(ini()), shown);
  EXPECT_EQ(c.pictureOrder, 0);
  EXPECT_EQ(c.styleOrder, 0);
  EXPECT_EQ(c.secondsText, "13");
  EXPECT_EQ(c.fit, 0);
  EXPECT_FALSE(c.reverse);
  EXPECT_EQ(c.speedText, "6");
  EXPECT_FALSE(c.clearBefore);
}

TEST_F(UserOptionsFile, ActivationRoundsSecondsToEvenAndKeepsTheFitForUnknownValues) {
  // Halves go to the even second: 2500 ms is 2.5 and shows 2, 3500 ms is 3.5 and shows 4. A stored
  // 0 shows as 0, since reading does not apply the field's lower limit of 1, and text that is no
  // number falls back to 13.
  const std::pair<const char*, const char*> seconds[] = {{"2500", "2"}, {"3500", "4"}, {"1499", "1"}, {"0", "0"},
                                                        {"abc", "13"}};
  for (const auto& [stored, shown] : seconds) {
    dir_.write("scr.ini", std::string("[sys]\r\n1=5\r\n2=0\r\n3=") + stored + "\r\n4=7\r\n5=1\r\n6=40\r\n7=1\r\n");
    ShowOptionControls before;
    // A fit of 1 tells keeping the old choice apart from falling back to 0, which is what a
    // missing key gives.
    before.fit = 1;
    const ShowOptionControls c = readShowOptions(IniSettings(ini()), before);
    EXPECT_EQ(c.secondsText, shown) << stored;
    EXPECT_EQ(c.pictureOrder, 1);  // any non-zero value is "in order"
    EXPECT_EQ(c.styleOrder, 0);
    EXPECT_EQ(c.fit, 1);  // 7 is no fit: the choice stays
    EXPECT_TRUE(c.reverse);
    EXPECT_EQ(c.speedText, "40");
    EXPECT_TRUE(c.clearBefore);
  }
}

TEST_F(UserOptionsFile, SaveOfTheDefaultsWritesEveryKeyInOrder) {
  IniSettings settings(ini());
  EXPECT_EQ(writeShowOptions(settings, SaveHeader{true, 0}, ShowOptionControls{}), std::nullopt);
  // In a new file the sections stand in the order they were written, so this also checks that the
  // [song] header goes out before the [sys] keys.
  EXPECT_EQ(text(), "[song]\r\ncyc=1\r\nhow=0\r\nplay=no\r\n\r\n[sys]\r\n1=0\r\n2=0\r\n3=13000\r\n4=0\r\n5=0\r\n6=6\r\n7=0\r\n");
}

TEST_F(UserOptionsFile, SaveWithMusicTurnsItOnAndStoresMilliseconds) {
  IniSettings settings(ini());
  // The values stand in the order of keys 1 to 7, with the seconds third: "4" is stored as 4000.
  const ShowOptionControls c{1, 1, "4", 2, true, "100", true};
  EXPECT_EQ(writeShowOptions(settings, SaveHeader{false, 2}, c), std::nullopt);
  EXPECT_EQ(text(), "[song]\r\ncyc=0\r\nhow=2\r\nplay=yes\r\n\r\n[sys]\r\n1=1\r\n2=1\r\n3=4000\r\n4=2\r\n5=1\r\n6=100\r\n7=1\r\n");
  // No upper limit on the field: the milliseconds stop at the largest int.
  ShowOptionControls huge;
  // 3000000 seconds would be 3000000000 ms, beyond the int limit of 2147483647.
  huge.secondsText = "3000000";
  writeShowOptions(settings, SaveHeader{}, huge);
  EXPECT_EQ(settings.readString("sys", "3", ""), "2147483647");
}

TEST_F(UserOptionsFile, ANumberFieldThatIsNoNumberStopsTheWritingThere) {
  // Every key starts at 9, so a 9 left afterwards marks a key the save never reached.
  dir_.write("scr.ini", "[sys]\r\n1=9\r\n2=9\r\n3=9\r\n4=9\r\n5=9\r\n6=9\r\n7=9\r\n");
  IniSettings settings(ini());
  ShowOptionControls c;
  c.speedText = "-";
  EXPECT_EQ(writeShowOptions(settings, SaveHeader{}, c), QString("-"));
  // Speed is key 6: keys 1 to 5 and the [song] header are already written and stay so, while 6 and
  // 7 keep their 9. [song] comes last here because [sys] was already in the file.
  EXPECT_EQ(text(), "[sys]\r\n1=0\r\n2=0\r\n3=13000\r\n4=0\r\n5=0\r\n6=9\r\n7=9\r\n\r\n[song]\r\ncyc=1\r\nhow=0\r\nplay=no\r\n");

  // The speed is still "-", yet the empty seconds text is the one returned, because key 3 comes
  // before key 6. An empty string is still a reported failure, unlike nullopt.
  c.secondsText = "";
  EXPECT_EQ(writeShowOptions(settings, SaveHeader{}, c), QString(""));
  EXPECT_EQ(settings.readString("sys", "3", ""), "13000");  // unchanged from the first save
}

TEST_F(UserOptionsFile, DefaultSettingsKeepTheMusicListAndItsLoop) {
  dir_.write("scr.ini",
             "[sys]\r\n1=1\r\n3=5000\r\n6=50\r\ndir=/photos\r\n[song]\r\nplay=yes\r\ncyc=0\r\nhow=1\r\nsong0=/m/a.mp3\r\n");
  // These defaults are not the dialog's own: 15000 ms and speed 8 here, against 13 seconds and 6
  // there. Keys already present change in place, missing ones are added at the end of [sys], and
  // dir is emptied.
  IniSettings settings(ini());
  writeDefaultSettings(settings);
  EXPECT_EQ(text(),
            "[sys]\r\n1=0\r\n3=15000\r\n6=8\r\ndir=\r\n2=0\r\n4=0\r\n5=0\r\n7=0\r\n"
            "[song]\r\nplay=no\r\ncyc=0\r\nhow=1\r\nsong0=/m/a.mp3\r\n");
}

TEST_F(UserOptionsFile, RefusedWriteStopsAtThatKey) {
  dir_.write("scr.ini", "[sys]\r\n1=1\r\n");
  ::chmod(dir_.file("scr.ini").c_str(), 0444);
  IniSettings settings(ini());
  EXPECT_THROW(writeDefaultSettings(settings), IniWriteError);
  EXPECT_THROW(writeShowOptions(settings, SaveHeader{}, ShowOptionControls{}), IniWriteError);
  // Neither call may leave a partial change: key 1 is still 1 and no [song] section has appeared.
  EXPECT_EQ(text(), "[sys]\r\n1=1\r\n");
}

}  // namespace
}  // namespace langyu::lumora
