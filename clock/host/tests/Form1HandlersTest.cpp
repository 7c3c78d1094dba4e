// Form1's handlers: what each control and menu command writes to save.ini and
// does to the faces, the timers and the services.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QSystemTrayIcon>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <thread>

#include "host/ClockMenu.h"
#include "host/ColourBox.h"
#include "host/FileListBox.h"
#include "host/tests/PanelFixture.h"

using namespace langyu::clock;
using namespace langyu::clock::testing;
using langyu::clock::PanelDialogs;

namespace {

struct WriteCase {
  const char* name;
  std::function<void(PanelFixture&)> act;
  const char* section;
  const char* key;
  const char* value;
};

// Each row must move its control away from the state start() leaves it in, because setValue() and
// setCurrentIndex() signal only a real change. Array indexes map to sections: "HScroll1(3)" writes
// Skin3. "File1(4)" is the exception, writing the digit strip of Skin3 under font. Two keys are
// stored inverted: Enabled=0 means click-through is on, and Rnd=0 means random skins are on.
const WriteCase kWriteCases[] = {
    {"show box", [](PanelFixture& f) { f.control<QCheckBox>("Check4(2)")->click(); }, "Skin2", "peak", "1"},
    {"hide box", [](PanelFixture& f) { f.control<QCheckBox>("Check4(1)")->click(); }, "Skin1", "peak", "0"},
    {"opacity", [](PanelFixture& f) { f.control<QScrollBar>("HScroll1(3)")->setValue(90); }, "Skin3", "Alpha", "90"},
    {"auto-transparency", [](PanelFixture& f) { f.control<QCheckBox>("Check2")->click(); }, "Settings",
     "autoAlphaValue", "1"},
    {"resting opacity", [](PanelFixture& f) { f.control<QScrollBar>("HScroll2")->setValue(77); }, "Settings",
     "autoAlpha", "77"},
    {"default period",
     [](PanelFixture& f) {
       // The typed 123 must be ignored: Command3 writes the fixed 5000 whatever the text box
       // holds.
       f.control<QLineEdit>("Text_autoAlphaTimer")->setText("123");
       f.control<QPushButton>("Command3")->click();
     },
     "Settings", "autoAlphaTimer", "5000"},
    {"period as typed",
     [](PanelFixture& f) {
       // The text itself is stored, not the number parsed from it, so the leading zero has to
       // survive in save.ini.
       f.control<QLineEdit>("Text_autoAlphaTimer")->setText("05000");
       f.control<QPushButton>("Command4")->click();
     },
     "Settings", "autoAlphaTimer", "05000"},
    {"start minimised", [](PanelFixture& f) { f.control<QCheckBox>("Check3")->click(); }, "Settings", "minimize", "1"},
    {"chime off", [](PanelFixture& f) { f.control<QCheckBox>("Check5")->click(); }, "Settings", "soundValue", "0"},
    {"female voice", [](PanelFixture& f) { f.control<QRadioButton>("Option2")->click(); }, "Settings", "soundSex", "2"},
    {"tray animation", [](PanelFixture& f) { f.control<QCheckBox>("Check7")->click(); }, "Settings", "tray", "1"},
    {"menu style", [](PanelFixture& f) { f.control<QComboBox>("Combo1")->setCurrentIndex(3); }, "Settings",
     "menustyle", "3"},
    {"double-click action", [](PanelFixture& f) { f.control<QComboBox>("Combo2")->setCurrentIndex(12); }, "Settings",
     "DblClick", "12"},
    {"start with the session", [](PanelFixture& f) { f.control<QCheckBox>("Check1")->click(); }, "Settings", "auto",
     "1"},
    {"skin", [](PanelFixture& f) { f.control<FileListBox>("File1(1)")->setListIndex(1); }, "Skin1", "SkinName",
     "方圆.gif"},
    {"digit strip", [](PanelFixture& f) { f.control<FileListBox>("File1(4)")->setListIndex(0); }, "Skin3", "font",
     "红字.gif"},
    {"hand colour",
     [](PanelFixture& f) {
       // Red goes into the lowest byte of the stored number: 0x12 + 0x34 * 256 + 0x56 * 65536 =
       // 5649426. With red and blue swapped the result would be 1193046. The box index counts from
       // 0 and the key from 1, so Picture2(1) writes fingerColor2.
       f.dialogs.colourAnswer = QColor(0x12, 0x34, 0x56);
       emit f.control<ColourBox>("Picture2(1)")->clicked();
     },
     "Skin2", "fingerColor2", "5649426"},
    {"stay on top", [](PanelFixture& f) { f.menuItem("menu总在前")->trigger(); }, "Settings", "front", "1"},
    {"click-through", [](PanelFixture& f) { f.menuItem("menu鼠标穿透")->trigger(); }, "Settings", "Enabled", "0"},
    {"random skins on", [](PanelFixture& f) { f.menuItem("menu随机介面")->trigger(); }, "Settings", "Rnd", "0"},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name when a
// test fails. Without it the parameter would be shown as raw bytes.
void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }

// Holds no state of its own: every test body builds a fresh PanelFixture, so no row sees what
// another one wrote.
class Writes : public ::testing::TestWithParam<WriteCase> {};

// The key is read straight after the action, with no event loop run and no apply step between, so
// a handler that put off its write would fail here.
TEST_P(Writes, ControlWritesItsKeyAtOnce) {
  PanelFixture f;
  f.start();
  GetParam().act(f);
  EXPECT_EQ(f.read(GetParam().section, GetParam().key).toStdString(), GetParam().value);
}

// The row names contain blanks and hyphens, but GoogleTest accepts only letters, digits and
// underscores in a parameter name, hence testName(). Names must also stay distinct after that
// conversion.
INSTANTIATE_TEST_SUITE_P(Form1, Writes, ::testing::ValuesIn(kWriteCases),
                         [](const auto& info) { return testName(info.param.name); });

// Skin2 and Skin3 are switched on first, since a face whose peak is 0 is not created at start and
// would have no opacity to compare.
TEST(Form1Effects, OpacityScrollBarReachesOnlyItsFace) {
  PanelFixture f;
  f.start({{"Skin2", "peak", "1"}, {"Skin3", "peak", "1"}});
  f.control<QScrollBar>("HScroll1(2)")->setValue(128);
  EXPECT_EQ(f.face(1)->alpha(), 255);
  EXPECT_EQ(f.face(2)->alpha(), 128);
  EXPECT_EQ(f.face(3)->alpha(), 255);
  EXPECT_EQ(f.control<QLabel>("Label1(2)")->text(), "128");
}

// Minimising hides the faces but keeps the objects, so the tick can still set their opacity. Face
// 3 is left out because its peak is 0 and it does not exist. The last check makes sure that
// changing the opacity does not bring a hidden face back.
TEST(Form1Effects, AutoTransparencyTickGivesEveryFaceTheRestingOpacityHiddenOnesToo) {
  PanelFixture f;
  f.start({{"Skin2", "peak", "1"}, {"Settings", "autoAlpha", "60"}});
  f.menuItem("menu最小化")->trigger();
  ASSERT_FALSE(f.shown(1));
  f.form->Timer2Timer();
  EXPECT_EQ(f.face(1)->alpha(), 60);
  EXPECT_EQ(f.face(2)->alpha(), 60);
  EXPECT_FALSE(f.shown(1) || f.shown(2));
}

// The box starts unticked, so the first click turns the timer on and the second turns it off and
// stores 0 again.
TEST(Form1Effects, AutoTransparencyCheckBoxRunsAndStopsTimer2) {
  PanelFixture f;
  f.start();
  auto* box = f.control<QCheckBox>("Check2");
  box->click();
  EXPECT_TRUE(f.form->timer2()->isActive());
  box->click();
  EXPECT_FALSE(f.form->timer2()->isActive());
  EXPECT_EQ(f.read("Settings", "autoAlphaValue"), "0");
}

TEST(Form1Effects, PeriodOutsideTheRangeOrNoNumberIsRefusedWithTheMessage) {
  // Each text gets its own fixture, so exactly one message is expected per refusal and the stored
  // 5000 is the value from the start, not a leftover of an earlier round.
  for (const char* text : {"4999", "65536", "五千", ""}) {
    PanelFixture f;
    f.start();
    f.control<QLineEdit>("Text_autoAlphaTimer")->setText(text);
    f.control<QPushButton>("Command4")->click();
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << text;
    EXPECT_EQ(f.dialogs.messages[0].first, "自动透明等待时间不在（1000-65535）值范围内");
    EXPECT_EQ(f.dialogs.messages[0].second, "朗屿时钟");
    EXPECT_EQ(f.read("Settings", "autoAlphaTimer"), "5000") << text;
  }
}

// A period typed with blanks is stored without them: the INI file keeps the
// blanks after "=" through later writes of the key, so one stored blank would
// stay for good.
TEST(Form1Effects, PeriodIsStoredWithoutTheBlanksTypedAroundIt) {
  // The last case has a tab, blanks and a leading zero together: only the surrounding blanks go,
  // and 07000 keeps its zero.
  const std::pair<const char*, const char*> cases[] = {
      {" 5000", "autoAlphaTimer=5000\r\n"},
      {"6000 ", "autoAlphaTimer=6000\r\n"},
      {"\t 07000 ", "autoAlphaTimer=07000\r\n"},
  };
  for (const auto& [typed, line] : cases) {
    PanelFixture f;
    f.start();
    f.control<QLineEdit>("Text_autoAlphaTimer")->setText(typed);
    f.control<QPushButton>("Command4")->click();
    // The raw bytes of the file are examined instead of the value read back, since a reader that
    // trims would hide a stored blank. The expected text includes the line break on both sides, so
    // a blank after "=" or before the line end makes the search fail.
    const std::string file = langyu::testing::TempDir::read(f.dir.file("dist/save.ini"));
    EXPECT_NE(file.find(std::string("\n") + line), std::string::npos) << typed << "\n" << file;
    f.control<QPushButton>("Command3")->click();  // a later write of the key
    EXPECT_NE(langyu::testing::TempDir::read(f.dir.file("dist/save.ini")).find("\nautoAlphaTimer=5000\r\n"),
              std::string::npos)
        << typed;
    EXPECT_TRUE(f.dialogs.messages.empty()) << typed;
  }
}

// Face 2 is switched on so that there is more than one face to reach. The second trigger of the
// click-through item undoes the first: mouse input returns and Enabled goes from 0 back to 1.
TEST(Form1Effects, MenuCommandsReachEveryFace) {
  PanelFixture f;
  f.start({{"Skin2", "peak", "1"}});
  f.menuItem("menu总在前")->trigger();
  f.menuItem("menu鼠标穿透")->trigger();
  for (int n : {1, 2}) {
    EXPECT_TRUE(f.face(n)->onTop()) << n;
    EXPECT_FALSE(f.face(n)->mouseInput()) << n;
  }
  f.menuItem("menu鼠标穿透")->trigger();
  EXPECT_TRUE(f.face(1)->mouseInput());
  EXPECT_EQ(f.read("Settings", "Enabled"), "1");
}

TEST(Form1Effects, StartWithTheSessionClearedEmptiesTheRunValueAndRemovesTheEntry) {
  PanelFixture f;
  f.start({{"Settings", "auto", "1"}});
  // Proves that the start created the entry, so that its absence after the click is really the
  // click's doing.
  ASSERT_TRUE(f.autostartEntryExists());
  f.control<QCheckBox>("Check1")->click();
  EXPECT_EQ(f.read("Settings", "auto"), "0");
  EXPECT_FALSE(f.autostartEntryExists());
  EXPECT_EQ(f.registryRunValue(), "");
}

TEST(Form1Skins, ClickOnASkinReloadsItsFaceEvenWhenHiddenAndKeepsPeak) {
  PanelFixture f;
  f.start();
  f.form->showPanel();
  auto* list = f.control<FileListBox>("File1(2)");
  // A real mouse click is sent, not setListIndex(), because clicking the entry already chosen
  // changes no selection and still has to reload the face. Item views take mouse events on their
  // viewport, and visualItemRect() gives its rectangle in those coordinates.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  EXPECT_TRUE(f.shown(2));
  EXPECT_EQ(f.read("Skin2", "peak"), "0");
  EXPECT_EQ(f.control<QLabel>("Label2(2)")->text(), "小猫咪.bmp");
  // A second click on the entry already chosen loads the face again.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
  // Face 2 has peak 0 and is not created at start, so the count of 2 comes from the two clicks
  // alone.
  EXPECT_EQ(f.faces.created[2], 2);
}

// With a single skin in the list the draw can only pick the one already chosen, yet the face is
// reloaded: one creation at start plus one for each of the two clicks makes 3.
TEST(Form1Skins, RandomButtonWithOneSkinStillReloadsThatFace) {
  PanelFixture f;
  f.start({{"Skin2", "peak", "1"}});
  f.control<QPushButton>("Command9")->click();
  f.control<QPushButton>("Command9")->click();
  EXPECT_EQ(f.read("Skin2", "SkinName"), "小猫咪.bmp");
  EXPECT_EQ(f.faces.created[2], 3);
}

TEST(Form1Skins, HandColourReachesTheFaceAndACancelledDialogChangesNothing) {
  PanelFixture f;
  f.start();
  f.dialogs.colourAnswer = QColor(255, 0, 0);
  emit f.control<ColourBox>("Picture1(0)")->clicked();
  // Pure red is 0xFF because red is the lowest byte. The face is given the colour at once, without
  // being reloaded by the test.
  EXPECT_EQ(f.face(1)->hand(0), 0xFFu);
  EXPECT_EQ(f.control<ColourBox>("Picture1(0)")->colour(), QColor(255, 0, 0));
  f.dialogs.colourAnswer.reset();
  emit f.control<ColourBox>("Picture1(2)")->clicked();
  // This is the colour save.ini held from the start: 1972244 is 0x1E1814, that is red 20, green
  // 24, blue 30. A cancelled dialog must neither write the key nor fall back to some default
  // colour.
  EXPECT_EQ(f.read("Skin1", "fingerColor3"), "1972244");
}

TEST(Form1Chime, SoundsOnTheFullHourInTheStoredKind) {
  // Kind 1 speaks with style 0, kind 2 speaks with style 1, kind 3 plays the stored file, and 0
  // does nothing. The spoken style is thus one less than the stored kind.
  const struct {
    const char* soundSex;
    std::vector<int> styles;
    int plays;
  } cases[] = {{"1", {0}, 0}, {"2", {1}, 0}, {"3", {}, 1}, {"0", {}, 0}};
  for (const auto& c : cases) {
    PanelFixture f;
    f.start({{"Settings", "soundFile", "/music/钟.wav"}});
    f.write("Settings", "soundSex", c.soundSex);  // read at the chime, not at start
    // Three ticks surround the full hour. The one at 9:59:59.5 must stay silent, the one at
    // 10:00:00.1 sounds, and the one at 10:00:00.9 falls into the same second and must not sound
    // again. A timer that ticks more than once a second would otherwise chime twice.
    f.time.now_ = QDateTime(QDate(2026, 12, 15), QTime(9, 59, 59, 500));
    f.form->Timer1Timer();
    f.time.now_ = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0, 100));
    f.form->Timer1Timer();
    f.time.now_ = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0, 900));
    f.form->Timer1Timer();
    EXPECT_EQ(f.announcer.styles, c.styles) << c.soundSex;
    EXPECT_EQ(f.player.plays.size(), c.plays) << c.soundSex;
    // Guards the index below: the list is empty for the kinds that play no file.
    if (c.plays) {
      EXPECT_EQ(f.player.plays[0], "/music/钟.wav");
    }
  }
}

TEST(Form1Chime, BrowseFillsTheTextOrSaysWhyNot) {
  PanelFixture f;
  f.start();
  f.dialogs.fileAnswer = {PanelDialogs::FileChoice::Chosen, "/sounds/鸟鸣.mp3"};
  f.control<QPushButton>("Command2")->click();
  EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), "/sounds/鸟鸣.mp3");
  EXPECT_EQ(f.read("Settings", "soundFile"), "/sounds/鸟鸣.mp3");
  f.dialogs.fileAnswer = {PanelDialogs::FileChoice::Cancelled, {}};
  f.control<QPushButton>("Command2")->click();
  // On cancel or failure the text box shows a notice in place of a path. That notice must not
  // reach save.ini, which is why soundFile is checked again at the end: it still holds the file
  // chosen first.
  EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), "放弃操作");
  f.dialogs.fileAnswer = {PanelDialogs::FileChoice::Failed, {}};
  f.control<QPushButton>("Command2")->click();
  EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), "其他错误！");
  EXPECT_EQ(f.read("Settings", "soundFile"), "/sounds/鸟鸣.mp3");
}

TEST(Form1Chime, ButtonsPlayStopAndSpeak) {
  PanelFixture f;
  f.start({{"Settings", "soundFile", "/music/钟.wav"}});
  f.control<QPushButton>("Command5")->click();
  f.control<QPushButton>("Command8")->click();
  f.control<QPushButton>("Command7")->click();
  f.control<QPushButton>("Command6")->click();
  f.menuItem("menu靓女报时")->trigger();
  EXPECT_EQ(f.player.plays, QStringList{"/music/钟.wav"});
  EXPECT_EQ(f.player.stops, 1);
  // The styles are listed in the order of the clicks, so the last 1 belongs to the menu command.
  EXPECT_EQ(f.announcer.styles, (std::vector<int>{1, 0, 1}));
}

// "试听" on a text that is no playable sound says so in one fixed message,
// at once when the player cannot start, later when it fails while decoding;
// a chime that fails stays silent.
TEST(Form1Chime, ListenToASoundThatCannotBePlayedSaysSo) {
  // The same text is expected for both ways of failing; the player's own reason, "no decoder",
  // must not show up in it.
  const QString cannotPlay = QStringLiteral("无法播放这个声音文件，请用“浏览”重新选择。");
  PanelFixture f;
  f.start({{"Settings", "soundFile", "/music/钟.wav"}, {"Settings", "soundSex", "3"}});
  // Presses the listen button. The stored kind is 3 so that the chime further down uses the same
  // player as this button.
  const auto listen = [&] { f.control<QPushButton>("Command5")->click(); };
  using End = langyu::platform::AudioPlayer::End;

  f.player.playable = false;  // a file that is gone
  listen();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0], std::make_pair(cannotPlay, QStringLiteral("朗屿时钟")));

  f.player.playable = true;  // starts, then cannot be decoded
  listen();
  // Still 1: a listen that starts well says nothing until the player reports its failure.
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
  // A failed playback gives two signals, failed and then finished with End::Failed. Together they
  // may produce only one message, so the count goes from 1 to 2 and not to 3.
  emit f.player.failed("no decoder");
  emit f.player.finished(End::Failed);
  ASSERT_EQ(f.dialogs.messages.size(), 2u);
  EXPECT_EQ(f.dialogs.messages[1].first, cannotPlay);

  // A listen that ended, then a chime of the same file that fails.
  listen();
  // Completing the listen has to end its claim on the player's later signals. If the panel still
  // took itself to be listening, the chime's failure below would raise a third message.
  emit f.player.finished(End::Completed);
  f.time.now_ = QDateTime(QDate(2026, 12, 15), QTime(10, 0, 0, 100));
  f.form->Timer1Timer();
  emit f.player.failed("no decoder");
  emit f.player.finished(End::Failed);
  // Three listens and one chime. The refused first listen is counted as well, since the fake
  // player records the attempt.
  EXPECT_EQ(f.player.plays.size(), 4);
  EXPECT_EQ(f.dialogs.messages.size(), 2u);
}

TEST(Form1Commands, DoubleClickActionsLaunchOrSpeak) {
  PanelFixture f;
  f.start();
  f.form->runDoubleClickAction(1);
  f.form->runDoubleClickAction(10);
  f.form->runDoubleClickAction(7);
  // Numbers on either side of the actions, and 0, must be ignored without a message.
  for (int nothing : {0, 13, -1}) f.form->runDoubleClickAction(nothing);
  ASSERT_EQ(f.launcher.starts.size(), 2u);
  // The whole path is expected as a single argument, so a program folder with blanks in its name
  // is not split.
  EXPECT_EQ(f.launcher.starts[0].first, langyu::platform::Argv{(f.programFolder() + "/Tocsin").toStdString()});
  EXPECT_EQ(f.launcher.starts[0].second, langyu::platform::WindowState::Normal);
  EXPECT_EQ(f.launcher.starts[1].first, langyu::platform::Argv{(f.programFolder() + "/OFF").toStdString()});
  EXPECT_EQ(f.announcer.styles, std::vector<int>{1});
  EXPECT_TRUE(f.dialogs.messages.empty());
}

// The stopwatch, the timetable and the About box open in Clock itself, from
// the menu and from the double-click actions that name them.
TEST(Form1Commands, UtilityWindowsOpenFromTheMenuAndTheDoubleClick) {
  // A row with a menuItem triggers that item and leaves its action unused; a row with nullptr runs
  // the action number instead.
  const struct {
    const char* menuItem;  // or nullptr for a double click
    int action;
    const char* title;
  } cases[] = {
      {"menu秒表", 0, "秒表"},       {nullptr, 2, "秒表"},   {"menu课程表", 0, "课程表"},
      {nullptr, 12, "课程表"},       {"menu关于", 0, "关于 朗屿时钟"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    PanelFixture f;
    f.start();
    // Counts the visible top-level windows by title, since these windows are found through
    // QApplication and not through the fixture.
    const auto shown = [&] {
      const QWidgetList windows = QApplication::topLevelWidgets();
      return std::count_if(windows.begin(), windows.end(), [&](const QWidget* w) {
        return w->isVisible() && w->windowTitle() == QString::fromUtf8(c.title);
      });
    };
    // Two titles occur in two rows each, so a window left over from an earlier row would spoil the
    // count. This stops the test at that point.
    ASSERT_EQ(shown(), 0);
    for (int twice = 0; twice < 2; ++twice) {
      if (c.menuItem) f.menuItem(QString::fromUtf8(c.menuItem))->trigger();
      else f.form->runDoubleClickAction(c.action);
    }
    EXPECT_EQ(shown(), 1);  // opened again, the same window comes to the front
    EXPECT_TRUE(f.dialogs.messages.empty());
    // topLevelWidgets() returns a copy of the list, so closing windows inside the loop does not
    // disturb it.
    for (QWidget* w : QApplication::topLevelWidgets()) {
      if (w->windowTitle() == QString::fromUtf8(c.title)) w->close();
    }
    // Objects released with deleteLater() go only when their DeferredDelete event is delivered. No
    // event loop is running here to do that, so the events are sent by hand before the next row
    // starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// The message must name the full path that was tried, not just the program's name.
TEST(Form1Commands, MissingProgramIsReportedInAMessage) {
  PanelFixture f;
  f.start();
  f.launcher.missingPrograms = true;
  f.menuItem("menu小闹钟")->trigger();
  ASSERT_EQ(f.dialogs.messages.size(), 1u);
  EXPECT_EQ(f.dialogs.messages[0].first, "找不到程序：" + f.programFolder() + "/Tocsin");
  EXPECT_EQ(f.dialogs.messages[0].second, "朗屿时钟");
}

TEST(Form1Commands, DesktopWebAndMailCommands) {
  PanelFixture f;
  f.dir.write("dist/launch.ini",
              "[addresses]\n"
              "home-page = https://clock.example.org/\n"
              "skin-download = https://clock.example.org/skins/\n"
              "feedback = mailto:clock@example.org\n");
  f.start();
  // The first four items go to the desktop service, the last four to the launcher as addresses or
  // files to open. Both feedback items use the one address set as feedback, which is why the
  // mailto appears twice below.
  for (const char* item : {"menu屏幕保护", "menu锁定电脑", "menu弹出", "menu关闭", "menu访问主页", "menu错误报告",
                           "menu意见或建议", "menu帮助"}) {
    f.menuItem(item)->trigger();
  }
  // The link in the label carries only "#". The page that opens comes from skin-download in
  // launch.ini.
  emit f.control<QLabel>("Label14")->linkActivated("#");
  EXPECT_EQ(f.desktop.calls, (std::vector<std::string>{"screensaver", "lock", "cd-open", "cd-close"}));
  EXPECT_EQ(f.launcher.opens,
            (std::vector<std::string>{"https://clock.example.org/", "mailto:clock@example.org",
                                      "mailto:clock@example.org", (f.programFolder() + "/data/help.htm").toStdString(),
                                      "https://clock.example.org/skins/"}));
  EXPECT_TRUE(f.dialogs.messages.empty());
}

// As delivered no address is set: each command says which one is missing and
// where it is set, and opens nothing.
TEST(Form1Commands, UnsetAddressIsExplainedInAMessage) {
  // The name column is the key the user has to fill in, and missing is how the message describes
  // it in words. Both feedback commands name the same key.
  const struct {
    const char* what;
    std::function<void(PanelFixture&)> act;
    const char* name;
    const char* missing;
  } cases[] = {
      {"home page", [](PanelFixture& f) { f.menuItem("menu访问主页")->trigger(); }, "home-page", "主页地址"},
      {"skins", [](PanelFixture& f) { emit f.control<QLabel>("Label14")->linkActivated("#"); }, "skin-download",
       "皮肤下载地址"},
      {"error report", [](PanelFixture& f) { f.menuItem("menu错误报告")->trigger(); }, "feedback", "反馈邮件地址"},
      {"suggestion", [](PanelFixture& f) { f.menuItem("menu意见或建议")->trigger(); }, "feedback", "反馈邮件地址"},
  };
  for (const auto& c : cases) {
    PanelFixture f;
    f.dir.write("dist/launch.ini", "[addresses]\nhome-page =\n");  // named but empty, the others left out
    f.start();
    c.act(f);
    EXPECT_TRUE(f.launcher.opens.empty()) << c.what;
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.what;
    const auto& [text, title] = f.dialogs.messages[0];
    EXPECT_TRUE(text.startsWith(QStringLiteral("还没有设置") + QString::fromUtf8(c.missing))) << text.toStdString();
    EXPECT_TRUE(text.contains("launch.ini")) << text.toStdString();
    // The message has to show the key in the form "home-page = ", so that the user can copy the
    // line into launch.ini.
    EXPECT_TRUE(text.contains(QString::fromUtf8(c.name) + " = ")) << text.toStdString();
    EXPECT_EQ(title, "朗屿时钟");
  }
}

// The opener can start and fail later (no browser, no mail program): the
// launcher tells so on a thread of its own, and the user reads it.
TEST(Form1Commands, OpenerFailingLaterIsReportedOnTheWindowThread) {
  PanelFixture f;
  f.start();
  f.menuItem("menu帮助")->trigger();
  ASSERT_EQ(f.launcher.openReports.size(), 1u);
  ASSERT_TRUE(f.launcher.openReports[0]);
  // The callback is copied into the thread, as a launcher waiting for a process would hold it, and
  // is called there with the text to show.
  std::thread waiter([report = f.launcher.openReports[0]] { report("系统中没有能打开它的程序：help.htm"); });
  // Joining first makes the next check certain: the report has fully returned, and still nothing
  // is shown because this thread has not processed events since.
  waiter.join();
  EXPECT_TRUE(f.dialogs.messages.empty());  // not from the waiting thread itself
  // qWaitFor() runs the event loop, which lets the handed-over report arrive on the window's
  // thread.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.dialogs.messages.empty(); }));
  EXPECT_EQ(f.dialogs.messages[0], std::make_pair(QStringLiteral("系统中没有能打开它的程序：help.htm"),
                                                  QStringLiteral("朗屿时钟")));

  // A report after the window is gone is dropped.
  f.menuItem("menu帮助")->trigger();
  // The copy outlives the window on purpose. A report called after the reset must neither touch
  // the destroyed form nor reach the dialogs, and processEvents() below gives a wrongly queued one
  // its chance to appear.
  const auto late = f.launcher.openReports.back();
  f.form.reset();
  std::thread([late] { late("无法打开：help.htm"); }).join();
  QCoreApplication::processEvents();
  EXPECT_EQ(f.dialogs.messages.size(), 1u);
}

TEST(Form1Commands, SettingsCommandShowsThePanelCentred) {
  PanelFixture f;
  f.start();
  f.menuItem("menu时钟设置")->trigger();
  EXPECT_TRUE(f.form->isVisible());
  EXPECT_EQ(f.form->size(), QSize(484, 318));
  EXPECT_TRUE(f.form->windowFlags() & Qt::FramelessWindowHint);
}

TEST(Form1Commands, CloseRequestFromTheDesktopAppliesAndHides) {
  PanelFixture f;
  f.start();
  f.form->showPanel();
  // QWidget::close() returns false when the close event is ignored. Form1 refuses to be closed and
  // hides itself instead, so the program keeps running with its faces.
  EXPECT_FALSE(f.form->close());
  EXPECT_FALSE(f.form->isVisible());
  EXPECT_EQ(f.faces.created[1], 2);  // reloaded as by "关闭(&C)"
}

// Samples the centre of the icon drawn at 16 by 16. That one pixel is compared with
// trayPictureColour() to tell which picture is up.
QRgb trayColour(const PanelFixture& f) {
  return f.form->trayIcon()->icon().pixmap(16, 16).toImage().pixel(8, 8);
}

TEST(Form1Commands, TrayAnimationFollowsTheSecondAndStopsOnTheStillPicture) {
  PanelFixture f;
  f.start({{"Settings", "tray", "1"}});
  EXPECT_TRUE(f.form->timer3()->isActive());
  // Picture 10 is the still one. It is shown before the first tick and must return once the
  // animation is switched off.
  EXPECT_EQ(trayColour(f), trayPictureColour(10));
  // The picture is the last digit of the second: 37 gives 7, 10 gives 0 and 59 gives 9.
  for (const auto& [second, picture] : {std::pair{37, 7}, std::pair{10, 0}, std::pair{59, 9}}) {
    f.time.now_.setTime(QTime(9, 30, second));
    f.form->Timer3Timer();
    EXPECT_EQ(trayColour(f), trayPictureColour(picture)) << second;
  }
  f.control<QCheckBox>("Check7")->click();
  EXPECT_FALSE(f.form->timer3()->isActive());
  EXPECT_EQ(f.read("Settings", "tray"), "0");
  EXPECT_EQ(trayColour(f), trayPictureColour(10));
}

// The menu tree: captions in order, submenus, hidden items and tick marks.
QStringList describe(const QMenu* menu, const QString& indent = {}) {
  QStringList lines;
  for (const QAction* a : menu->actions()) {
    QString line = indent + (a->isSeparator() ? "-" : a->text());
    // QAction::isVisible() is the item's own flag, so it can be read although the menu is never
    // opened.
    if (!a->isVisible()) line += " [hidden]";
    // Marks items that can be ticked, whether or not they are ticked now, so the expected tree
    // does not depend on save.ini.
    if (a->isCheckable()) line += " [tick]";
    lines << line;
    // A submenu's lines follow its own caption, two blanks deeper per level.
    if (a->menu()) lines << describe(a->menu(), indent + "  ");
  }
  return lines;
}

TEST(Form1Menu, TreeHasEveryCaptionInItsPlace) {
  PanelFixture f;
  f.start();
  // Compared exactly, including blanks inside and after captions, so any item added, moved or
  // renamed in the menu needs its change here too.
  const QStringList expected{
      "总在前面 [tick]", "鼠标穿透 [tick]", "嵌入桌面 [hidden]", "最 小 化", "随机介面 [tick]", "-", "时钟设置", "-",
      "小闹钟(&C)...", "秒  表(&W)...", "万年历(&K)...", "世界时间(&T)...", "时间设置...", "语音报时", "  靓女报时",
      "  靓仔报时", "-", "开启屏保", "锁定电脑", "关闭系统(&X)...", "光驱控制", "  弹出 ", "  关闭 ", "-",
      "动态桌面 [hidden]", "Lumora...", "墙纸设置...", "  动态墙纸...", "  系统墙纸设置...", "留言屏保",
      "  留言屏保（男生版）", "  留言屏保（女生版）", "  屏保选择设置...", "-", "课程表", "歌曲点播",
      "天气预报... [hidden]", "-", "工具箱", "  网络对时", "  抓图", "-", "帮助主题", "  帮助主题", "  -",
      "  用户反馈", "    错误报告", "    意见或建议", "  访问主页", "关于(&A)...", "-", "退出"};
  EXPECT_EQ(describe(f.form->menu().menu()), expected);
  EXPECT_FALSE(f.menuItem("menu嵌入桌面")->isEnabled());
}

TEST(Form1Menu, EveryItemNamedInCodeIsTheItemOfItsOwnControlName) {
  PanelFixture f;
  f.start();
  QSet<QString> names;
  // The cast relies on the MenuItem values running from 0 without gaps up to kMenuItemCount - 1.
  for (int i = 0; i < langyu::clock::kMenuItemCount; ++i) {
    QAction* action = f.form->menu().action(static_cast<langyu::clock::MenuItem>(i));
    ASSERT_NE(action, nullptr) << i;
    const QString name = action->objectName();
    // Names must be unique, because menuItem() looks actions up by name and a duplicate could
    // return the wrong one.
    EXPECT_TRUE(name.startsWith("menu") && !names.contains(name)) << i << " " << name.toStdString();
    names.insert(name);
    EXPECT_EQ(f.menuItem(name), action) << name.toStdString();
    EXPECT_FALSE(action->isSeparator()) << name.toStdString();
  }
}

}  // namespace
