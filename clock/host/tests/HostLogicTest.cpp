// The plain logic of the host: tray texts, the period check, the chime
// decision, the spoken time, menu icon keys, launches and double-click actions.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/AutoAlphaPeriod.h"
#include "host/DoubleClickActions.h"
#include "host/HourlyChime.h"
#include "host/LaunchCommands.h"
#include "host/MenuIconKeys.h"
#include "host/PanelDialogAnswer.h"
#include "host/SpokenTime.h"
#include "host/TrayIconText.h"
#include "host/WebAddresses.h"
#include "platform/launch/LaunchTable.h"

using namespace langyu::clock;

namespace {

// Month and day carry no leading zero, as 5 February 2006 gives 2月5日. The four dates fall on a
// Sunday, a Tuesday, a Saturday and a Monday, so a weekday table that starts on the wrong day or
// is shifted by one fails here.
TEST(TrayIcon, ToolTipIsTheDateWithItsWeekday) {
  const struct {
    QDate date;
    const char* text;
  } cases[] = {
      {{2006, 2, 5}, "2006年2月5日/星期日"},
      {{2024, 12, 31}, "2024年12月31日/星期二"},
      {{2026, 1, 10}, "2026年1月10日/星期六"},
      {{2000, 1, 3}, "2000年1月3日/星期一"},
  };
  for (const auto& c : cases) EXPECT_EQ(trayToolTip(c.date), QString::fromUtf8(c.text)) << c.text;
}

// The frame is the second modulo 10: 37 gives 7.ico, and 10 starts again at 0.ico. The still
// picture is number 10, which no second can reach, so it never coincides with an animation frame.
TEST(TrayIcon, FrameIsTheLastDigitOfTheSecondAndStillPictureIsTen) {
  const QString folder = QStringLiteral("/opt/clock");
  const std::pair<int, const char*> cases[] = {{0, "0"}, {9, "9"}, {10, "0"}, {19, "9"}, {37, "7"}, {59, "9"}};
  for (const auto& [second, frame] : cases) {
    EXPECT_EQ(trayFrameIconPath(folder, second), folder + "/Skins/Skin/" + frame + ".ico") << second;
  }
  EXPECT_EQ(trayStillIconPath(folder), "/opt/clock/Skins/Skin/10.ico");
}

// Accepted periods are stored as typed, less the blanks around them: a blank
// stored once would stay in the file through every later write of the key.
TEST(AutoAlphaPeriod, AcceptsFiveThousandToSixtyFiveThousandFiveHundredThirtyFive) {
  // The range is judged on the number, but the text is what gets stored, so "05000" keeps its
  // zero. "50OO" is written with two letters O and is refused, while the fraction in "5000.5" is
  // accepted. Trimming comes before the check and does not widen the range: " 4999 " is still
  // refused, and blanks alone count as no number.
  const std::pair<const char*, std::optional<QString>> cases[] = {
      {"5000", "5000"},     {"65535", "65535"},  {"05000", "05000"},     {"4999", std::nullopt},
      {"65536", std::nullopt}, {"1000", std::nullopt}, {"", std::nullopt}, {"abc", std::nullopt},
      {"50OO", std::nullopt}, {"-5000", std::nullopt}, {"5000.5", "5000.5"}, {" 6000 ", "6000"},
      {" 5000", "5000"},    {"5000\t", "5000"},  {"\t 07000  ", "07000"}, {"   ", std::nullopt},
      {" 4999 ", std::nullopt},
  };
  for (const auto& [text, stored] : cases) EXPECT_EQ(autoAlphaPeriodToStore(text), stored) << text;
}

// Reading is more lenient than storing: "1000" runs as 1000 here although autoAlphaPeriodToStore
// refuses it, so a file edited by hand keeps its shorter period. Empty text, a word, zero and a
// number above 65535 give 5000.
TEST(AutoAlphaPeriod, TimerPeriodFromTheStoredTextFallsBackToTheDefault) {
  const std::pair<const char*, int> cases[] = {
      {"5000", 5000}, {"05000", 5000}, {"65535", 65535}, {"1000", 1000}, {"", 5000}, {"x", 5000}, {"0", 5000},
      {"70000", 5000}};
  for (const auto& [text, period] : cases) EXPECT_EQ(autoAlphaTimerPeriod(text), period) << text;
}

// One ChimeClock sees all the ticks in turn, so the rows depend on their order: 10:00:00.999 is
// silent only because 10:00:00.200 has already chimed. Reordering them or making a new clock for
// each row would change the expected answers.
TEST(HourlyChime, SoundsInTheFirstSecondOfEachHourOnce) {
  ChimeClock chime;
  const QDate day(2026, 12, 15);
  const struct {
    QTime time;
    bool chimes;
  } ticks[] = {
      {{9, 59, 59, 400}, false}, {{10, 0, 0, 200}, true},  {{10, 0, 0, 999}, false}, {{10, 0, 1, 0}, false},
      {{10, 1, 0, 0}, false},    {{10, 59, 59, 900}, false}, {{11, 0, 0, 700}, true},
  };
  for (const auto& t : ticks) EXPECT_EQ(chime.tick(QDateTime(day, t.time)), t.chimes) << t.time.toString("HH:mm:ss.zzz").toStdString();
  // The same hour of the next day chimes again.
  EXPECT_TRUE(chime.tick(QDateTime(day.addDays(1), QTime(11, 0, 0))));
}

// The clock is new, so nothing has chimed at eight yet. The tick comes 50 ms after the first
// second has ended and is still silent: a missed hour is not made up later.
TEST(HourlyChime, TickLaterThanTheFirstSecondMissesTheHour) {
  ChimeClock chime;
  EXPECT_FALSE(chime.tick(QDateTime(QDate(2026, 1, 1), QTime(8, 0, 1, 50))));
}

TEST(HourlyChime, KindFollowsSoundSex) {
  EXPECT_EQ(chimeKind("1"), ChimeKind::MaleVoice);
  EXPECT_EQ(chimeKind("2"), ChimeKind::FemaleVoice);
  EXPECT_EQ(chimeKind("3"), ChimeKind::SoundFile);
  // The setting is compared as text and not as a number, so "01" is not taken for "1". Whatever is
  // not one of the three known texts means no chime.
  for (const char* other : {"", "0", "4", "x", "01"}) EXPECT_EQ(chimeKind(other), ChimeKind::None) << other;
}

// Hours are reduced to twelve, so 21:10 is spoken as nine and 0:00 as twelve. The rows also hold
// the special wordings: two o'clock is 两 and not 二, a full hour ends in 整, and a minute below ten
// gets 零 before it, as in 两点零五分 for 2:05.
TEST(SpokenTime, SaysTheTimeOnTheTwelveHourClockWithThePartOfTheDay) {
  const std::pair<QTime, const char*> cases[] = {
      {{0, 0}, "现在时间，凌晨十二点整"},   {{2, 5}, "现在时间，凌晨两点零五分"},
      {{8, 30}, "现在时间，早上八点三十分"}, {{10, 0}, "现在时间，上午十点整"},
      {{12, 15}, "现在时间，中午十二点十五分"}, {{15, 59}, "现在时间，下午三点五十九分"},
      {{21, 10}, "现在时间，晚上九点十分"},   {{23, 45}, "现在时间，晚上十一点四十五分"},
  };
  for (const auto& [time, text] : cases) EXPECT_EQ(spokenTime(time), QString::fromUtf8(text)) << text;
}

// A caption need not equal its key: the accelerator, the dots and outer blanks do not count, and
// 帮助主题 finds 帮助. 关闭系统 begins with another key, 关闭, so the first key that fits the start is not
// good enough. Blanks inside a caption matter case by case: 最 小 化 loses them, 秒  表 keeps them. An
// empty key means the item has no icon.
TEST(MenuIcons, CaptionsFindTheirKeys) {
  const std::pair<const char*, const char*> cases[] = {
      {"小闹钟(&C)...", "小闹钟"}, {"秒  表(&W)...", "秒  表"}, {"最 小 化", "最小化"},   {"弹出 ", "弹出"},
      {"关闭 ", "关闭"},         {"关闭系统(&X)...", "关闭系统"}, {"帮助主题", "帮助"}, {"时钟设置", "时钟设置"},
      {"关于(&A)...", "关于"},    {"总在前面", ""},               {"Lumora...", ""},     {"留言屏保（男生版）", ""},
  };
  for (const auto& [caption, key] : cases) EXPECT_EQ(menuIconKey(caption), QString::fromUtf8(key)) << caption;
  EXPECT_EQ(menuIconKeys().size(), 30);
  // removeDuplicates changes the list in place and returns how many entries it dropped, hence the
  // copy and the expected 0.
  QStringList keys = menuIconKeys();
  EXPECT_EQ(keys.removeDuplicates(), 0);
}

TEST(LaunchCommands, EveryLaunchHasAnEntryInTheShippedTable) {
  const langyu::platform::LaunchTable table = langyu::platform::LaunchTable::builtIn();
  const langyu::platform::LaunchFolders folders{"/opt/朗屿时钟", "/home/u/.local/share/langyu/system"};
  // The ids are cast straight to Launch, so the enumerators must run from 1 to 13. A launch added
  // after 13 is checked only once this bound is raised.
  for (int id = 1; id <= 13; ++id) {
    const LaunchCommand command = launchCommand(Launch(id), "/opt/朗屿时钟", "/home/u/.local/share/langyu/system");
    EXPECT_TRUE(table.resolve(command.commandLine.toStdString(), folders)) << "L" << id;
  }
  // The blank at the end belongs to the command line, so trimming the text would fail here.
  EXPECT_TRUE(launchCommand(Launch::L10, "", "").commandLine.endsWith(",,1 "));
  EXPECT_EQ(launchCommand(Launch::L3, "", "").commandLine, "rundll32.exe user32.dll, LockWorkStation");
}

// Each address is a named setting of the shipped launch.ini, empty as
// delivered, and its message names it; help is a page of the program folder.
TEST(WebAddresses, EachIsASettingOfTheShippedTableAndLeftForTheUser) {
  const langyu::platform::LaunchTable table = langyu::platform::LaunchTable::builtIn();
  for (WebAddress address : {WebAddress::HomePage, WebAddress::SkinDownload, WebAddress::Feedback}) {
    const std::string name = webAddressName(address);
    const auto& named = table.addresses();
    // The name is looked up in the list of entries because address() returns nothing for a setting
    // that is present but empty, and so could not tell it from a missing one.
    EXPECT_TRUE(std::any_of(named.begin(), named.end(), [&](const auto& entry) { return entry.first == name; }))
        << name;
    EXPECT_FALSE(table.address(name)) << name;
    EXPECT_TRUE(unsetWebAddressMessage(address).contains(QString::fromStdString(name) + " = ")) << name;
  }
  EXPECT_EQ(helpPagePath("/opt/朗屿时钟"), "/opt/朗屿时钟/data/help.htm");
}

// What the dialog helper writes is what the panel reads back, paths with
// blanks and line breaks included; anything else is a failed dialog.
TEST(PanelDialogAnswer, HelperOutputReadsBackAsWritten) {
  using Choice = PanelDialogs::FileChoice;
  // The paths hold an inner blank, a line break and a leading blank, so a reader that trims the
  // answer or stops at the first line end fails.
  for (const QString& path : {QStringLiteral("/音乐/钟 声.wav"), QStringLiteral("/a\nb.wav"), QStringLiteral(" x")}) {
    const auto answer = fileAnswerFrom(chosenAnswer(path));
    EXPECT_EQ(answer.choice, Choice::Chosen) << path.toStdString();
    EXPECT_EQ(answer.path, path);
  }
  EXPECT_EQ(fileAnswerFrom(cancelledAnswer()).choice, Choice::Cancelled);
  // No output, empty output, a missing path and a missing final line break are all Failed, not
  // Cancelled. Output cut short is thus never taken for the user's answer, not even the bare word
  // "cancelled".
  for (const std::optional<QByteArray>& output :
       {std::optional<QByteArray>(), std::optional<QByteArray>(""), std::optional<QByteArray>("chosen\n"),
        std::optional<QByteArray>("chosen\n\n"), std::optional<QByteArray>("chosen\n/x.wav"),
        std::optional<QByteArray>("cancelled")}) {
    EXPECT_EQ(fileAnswerFrom(output).choice, Choice::Failed) << (output ? output->toStdString() : "<none>");
  }
  EXPECT_EQ(colourAnswerFrom(chosenAnswer("#a0b1c2")), QColor(0xA0, 0xB1, 0xC2));
  // Only # and exactly six hex digits are a colour. QColor's own name parser would also take eight
  // digits, as #AARRGGBB, so the length has to be checked separately.
  for (const char* bad : {"#a0b1c", "a0b1c2", "#gggggg", "#a0b1c2ff"}) {
    EXPECT_FALSE(colourAnswerFrom(chosenAnswer(bad))) << bad;
  }
  EXPECT_FALSE(colourAnswerFrom(cancelledAnswer()));
}

TEST(DoubleClickActions, ThirteenItemsAndWhatEachDoes) {
  // An assertion, because the at() calls below need the list to be long enough. The position in
  // the list is the index given to doubleClickChoice, so inserting an item in the middle shifts
  // the meaning of those after it.
  ASSERT_EQ(doubleClickItems().size(), 13);
  EXPECT_EQ(doubleClickItems().at(2), "秒  表");
  EXPECT_EQ(doubleClickItems().at(7), "语音报时（女）");
  const struct {
    int index;
    DoubleClickAction action;
    Launch launch;
  } cases[] = {
      {1, DoubleClickAction::Launch, Launch::L1},  {5, DoubleClickAction::Launch, Launch::L2},
      {8, DoubleClickAction::Launch, Launch::L3},  {9, DoubleClickAction::Launch, Launch::L7},
      {10, DoubleClickAction::Launch, Launch::L4}, {11, DoubleClickAction::Launch, Launch::L12},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(doubleClickChoice(c.index).action, c.action) << c.index;
    EXPECT_EQ(doubleClickChoice(c.index).launch, c.launch) << c.index;
  }
  EXPECT_EQ(doubleClickChoice(6).action, DoubleClickAction::SpeakMale);
  EXPECT_EQ(doubleClickChoice(7).action, DoubleClickAction::SpeakFemale);
  // Index 0 is a real item that does nothing; -1, 13 and 99 lie outside the list and are answered
  // the same way instead of being an error.
  for (int other : {0, -1, 13, 99}) EXPECT_EQ(doubleClickChoice(other).action, DoubleClickAction::Nothing) << other;
}

}  // namespace
