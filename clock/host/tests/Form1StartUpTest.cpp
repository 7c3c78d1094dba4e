// Form1's start-up and apply-and-hide, driven by a table of save.ini contents.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollBar>
#include <QSystemTrayIcon>
#include <QTimer>

#include <functional>
#include <set>

#include "host/FileListBox.h"
#include "host/tests/PanelFixture.h"

using namespace langyu::clock;
using namespace langyu::clock::testing;

namespace {

// Checks what Form1 makes of save.ini at start-up, how closing the panel or activating the tray
// applies it again, and when the panel must stay open because there is no tray. Tests compare two
// sets of face numbers, those shown and those existing, and count creations to tell a reload from
// a face left alone. Settings passed to start() are in place before the form reads them, while
// f.write() changes save.ini behind the running form's back. Tray availability and load failures
// must therefore be arranged before start().
std::set<int> shownFaces(const PanelFixture& f) {
  std::set<int> shown;
  for (int n = 1; n <= 3; ++n) {
    if (f.shown(n)) shown.insert(n);
  }
  return shown;
}

// A face can exist without being shown, as after a minimised start, where faces 1 and 2 exist and
// none is visible. Comparing both sets tells hidden faces from closed ones.
std::set<int> existingFaces(const PanelFixture& f) {
  std::set<int> existing;
  for (int n = 1; n <= 3; ++n) {
    if (f.face(n)) existing.insert(n);
  }
  return existing;
}

// The settings are laid over the delivered save.ini, so a row names only what differs from it. An
// empty check is allowed when the two face sets say enough.
struct StartCase {
  const char* name;
  std::vector<SettingEntry> settings;
  std::set<int> shown;
  std::set<int> existing;
  std::function<void(PanelFixture&)> check;
};

// As delivered only Skin1 has peak 1, so face 1 appears in most rows without being asked for. In
// the row with the grey box, peak 2 means partially checked. That is the file's own numbering: in
// Qt's enum PartiallyChecked is 1 and Checked is 2, so the stored number cannot simply be cast.
const StartCase kStartCases[] = {
    {"delivered", {}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.form->timer1()->isActive());
       EXPECT_FALSE(f.form->timer2()->isActive());
       EXPECT_FALSE(f.form->timer3()->isActive());
       EXPECT_TRUE(f.control<QRadioButton>("Option1")->isChecked());
       EXPECT_FALSE(f.menuItem("menu随机介面")->isChecked());
       EXPECT_FALSE(f.menuItem("menu鼠标穿透")->isChecked());
       EXPECT_EQ(f.control<QComboBox>("Combo1")->currentIndex(), 0);
       EXPECT_EQ(f.control<QLabel>("Label2(1)")->text(), "经典白瓷.bmp");
       EXPECT_EQ(f.control<QLabel>("Label2(4)")->text(), "液晶绿.bmp");
       EXPECT_EQ(f.face(1)->alpha(), 255);
       EXPECT_FALSE(f.form->isVisible());
       EXPECT_TRUE(f.dialogs.fileDialogFolders.isEmpty());
     }},
    {"all three faces", {{"Skin2", "peak", "1"}, {"Skin3", "peak", "1"}}, {1, 2, 3}, {1, 2, 3}, {}},
    {"no face", {{"Skin1", "peak", "0"}}, {}, {},
     [](PanelFixture& f) {
       // Asserted before use because the next line goes through the pointer. With no face on the
       // desktop the tray icon is still there and carries the date.
       ASSERT_NE(f.form->trayIcon(), nullptr);
       EXPECT_EQ(f.form->trayIcon()->toolTip(), "2006年2月5日/星期日");
     }},
    {"start minimised", {{"Settings", "minimize", "1"}, {"Skin2", "peak", "1"}}, {}, {1, 2},
     [](PanelFixture& f) { EXPECT_TRUE(f.control<QCheckBox>("Check3")->isChecked()); }},
    {"random skins", {{"Settings", "Rnd", "0"}, {"Skin3", "peak", "1"}}, {1, 3}, {1, 3},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.menuItem("menu随机介面")->isChecked());
       // Shown at step 4, reloaded by the draw, and once more at the end; face 2
       // is created by its draw and closed again because its peak is 0.
       EXPECT_EQ(f.faces.created[1], 3);
       EXPECT_EQ(f.faces.created[2], 1);
       EXPECT_EQ(f.faces.created[3], 3);
       // The draw may pick any of the four, including the one set before, so the test can only ask
       // that the result is in the list.
       const QStringList skins1{"中国红.skn", "大写.BMP", "方圆.gif", "经典白瓷.bmp"};
       EXPECT_TRUE(skins1.contains(f.read("Skin1", "SkinName"))) << f.read("Skin1", "SkinName").toStdString();
       EXPECT_EQ(f.read("Skin2", "SkinName"), "小猫咪.bmp");
       EXPECT_EQ(f.read("Skin2", "peak"), "0");
     }},
    {"start with the session", {{"Settings", "auto", "1"}}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.control<QCheckBox>("Check1")->isChecked());
       EXPECT_TRUE(f.autostartEntryExists());
       // The run value joins folder and program with a backslash, unlike the forward slashes
       // expected of other paths in these tests.
       EXPECT_EQ(f.registryRunValue(), (f.programFolder() + "\\Clock.exe").toStdString());
     }},
    {"female voice", {{"Settings", "soundSex", "2"}}, {1}, {1},
     [](PanelFixture& f) { EXPECT_TRUE(f.control<QRadioButton>("Option2")->isChecked()); }},
    {"own sound file", {{"Settings", "soundSex", "3"}, {"Settings", "soundFile", "/music/钟声.wav"}}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.control<QRadioButton>("Option3")->isChecked());
       EXPECT_EQ(f.control<QLineEdit>("Text1")->text(), "/music/钟声.wav");
       EXPECT_TRUE(f.dialogs.fileDialogFolders.isEmpty());
     }},
    {"own sound without a file opens the browse dialog", {{"Settings", "soundSex", "3"}}, {1}, {1},
     [](PanelFixture& f) {
       // Kind 3 without a stored file makes the start-up ask for one, beginning in the sounds
       // folder. The stored kind must stay 3 whatever comes of the dialog.
       EXPECT_EQ(f.dialogs.fileDialogFolders, QStringList{f.programFolder() + "/sounds"});
       EXPECT_EQ(f.read("Settings", "soundSex"), "3");
     }},
    {"unknown sound kind", {{"Settings", "soundSex", "7"}}, {1}, {1},
     [](PanelFixture& f) { EXPECT_TRUE(f.control<QRadioButton>("Option1")->isChecked()); }},
    {"auto-transparency on", {{"Settings", "autoAlphaValue", "1"}, {"Settings", "autoAlphaTimer", "7000"}}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.form->timer2()->isActive());
       // The stored period is used as the timer's interval in milliseconds as it stands.
       EXPECT_EQ(f.form->timer2()->interval(), 7000);
       EXPECT_EQ(f.control<QLineEdit>("Text_autoAlphaTimer")->text(), "7000");
     }},
    {"click-through and stay on top", {{"Settings", "Enabled", "0"}, {"Settings", "front", "1"}}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_TRUE(f.menuItem("menu鼠标穿透")->isChecked());
       EXPECT_TRUE(f.menuItem("menu总在前")->isChecked());  // ticked by the face's load
     }},
    {"chime off, tray animation on", {{"Settings", "soundValue", "0"}, {"Settings", "tray", "1"}}, {1}, {1},
     [](PanelFixture& f) {
       EXPECT_FALSE(f.form->timer1()->isActive());
       EXPECT_TRUE(f.form->timer3()->isActive());
     }},
    {"grey show box shows nothing", {{"Skin1", "peak", "2"}}, {}, {},
     [](PanelFixture& f) { EXPECT_EQ(f.control<QCheckBox>("Check4(1)")->checkState(), Qt::PartiallyChecked); }},
    {"values that are no numbers keep the controls' first states",
     {{"Skin1", "Alpha", "abc"}, {"Settings", "autoAlpha", ""}, {"Settings", "menustyle", "9"},
      {"Settings", "DblClick", "x"}, {"Settings", "Enabled", ""}, {"Settings", "Rnd", ""},
      {"Settings", "autoAlphaTimer", "soon"}, {"Skin1", "fingerColor1", "red"}},
     {1}, {1},
     [](PanelFixture& f) {
       EXPECT_EQ(f.control<QScrollBar>("HScroll1(1)")->value(), 255);
       EXPECT_EQ(f.control<QScrollBar>("HScroll2")->value(), 20);
       // An index of -1 is Qt's "no entry chosen": neither the 9 nor the "x" selects anything.
       EXPECT_EQ(f.control<QComboBox>("Combo1")->currentIndex(), -1);
       EXPECT_EQ(f.control<QComboBox>("Combo2")->currentIndex(), -1);
       // An empty Enabled must not be read as 0, since 0 would switch click-through on. The same
       // goes for Rnd on the next line, where 0 would start a random draw.
       EXPECT_FALSE(f.menuItem("menu鼠标穿透")->isChecked());
       EXPECT_FALSE(f.menuItem("menu随机介面")->isChecked());
       EXPECT_EQ(f.form->timer2()->interval(), 5000);
       EXPECT_EQ(f.read("Skin1", "Alpha"), "abc");  // nothing is written back
     }},
};

// Lets GoogleTest name the failing row instead of printing the struct's bytes.
void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

class StartUp : public ::testing::TestWithParam<StartCase> {};

// The face sets are compared first; the row's own check runs only if it has one, since calling an
// empty std::function throws.
TEST_P(StartUp, ShowsTheFacesAndSetsTheControlsFromSaveIni) {
  PanelFixture f;
  f.start(GetParam().settings);
  EXPECT_EQ(shownFaces(f), GetParam().shown);
  EXPECT_EQ(existingFaces(f), GetParam().existing);
  if (GetParam().check) GetParam().check(f);
}

INSTANTIATE_TEST_SUITE_P(Form1, StartUp, ::testing::ValuesIn(kStartCases),
                         [](const auto& info) { return testName(info.param.name); });

TEST(Form1StartUp, SkinListsHoldExactlyTheSkinFilesAndTheDigitalFrameCountsThem) {
  PanelFixture f;
  f.start();
  // The list is looked up through its base class QListWidget, which gives access to the items by
  // row.
  const auto* list = f.control<QListWidget>("File1(1)");
  QStringList names;
  for (int i = 0; i < list->count(); ++i) names << list->item(i)->text();
  // In the order of their code page 936 bytes: da, fang, jing, zhong.
  EXPECT_EQ(names, (QStringList{"大写.BMP", "方圆.gif", "经典白瓷.bmp", "中国红.skn"}));
  EXPECT_EQ(list->currentItem()->text(), "经典白瓷.bmp");
  EXPECT_EQ(f.control<QListWidget>("File1(4)")->count(), 2);
  QStringList titles;
  for (const QGroupBox* box : f.form->findChildren<QGroupBox*>()) {
    if (box->title().startsWith("皮肤选择")) titles << box->title();
  }
  // Sorted so that the result does not depend on the order in which the group boxes were created.
  // Only the title over the digit strips carries a count, and it matches the two entries of
  // File1(4).
  titles.sort();
  EXPECT_EQ(titles, (QStringList{"皮肤选择", "皮肤选择", "皮肤选择-共2个皮肤"}));
}

TEST(Form1StartUp, FaceWhoseSkinCannotBeLoadedStaysClosed) {
  PanelFixture f;
  // A static switch, so it applies to every face; set before start() because the faces are loaded
  // during it.
  FakeFace::failLoads = true;
  f.start({{"Skin2", "peak", "1"}});
  EXPECT_EQ(existingFaces(f), std::set<int>{});
  // Tried by its show box and again by the start-up's own step; never kept.
  EXPECT_EQ(f.faces.created[2], 2);
}

TEST(ApplyAndHide, CloseButtonRecreatesTheShownFacesAndClosesTheOthers) {
  PanelFixture f;
  f.start({{"Skin2", "peak", "1"}});
  f.form->showPanel();
  // A skin click shows face 3 although its peak stays 0.
  f.control<FileListBox>("File1(3)")->setListIndex(1);
  ASSERT_TRUE(f.shown(3));
  // Written directly to save.ini, past the panel's handlers, so only a fresh read by Command1 can
  // bring 9000 into the text box and the timer.
  f.write("Settings", "autoAlphaTimer", "9000");

  f.control<QPushButton>("Command1")->click();

  EXPECT_EQ(shownFaces(f), (std::set<int>{1, 2}));
  // One creation at start and one by the button: a face that stays on is rebuilt, not merely kept.
  EXPECT_EQ(f.faces.created[1], 2);
  EXPECT_FALSE(f.face(3));
  EXPECT_FALSE(f.form->isVisible());
  EXPECT_EQ(f.control<QLineEdit>("Text_autoAlphaTimer")->text(), "9000");
  EXPECT_EQ(f.form->timer2()->interval(), 9000);
}

// The counterpart of the button above: both rebuild the faces by their peak and hide the panel,
// but only the button reads the period again. Here the timer keeps 5000 although save.ini already
// says 9000.
TEST(ApplyAndHide, TrayActivationReloadsTheFacesButNotThePeriod) {
  PanelFixture f;
  f.start({{"Settings", "minimize", "1"}});
  ASSERT_EQ(shownFaces(f), std::set<int>{});
  f.write("Settings", "autoAlphaTimer", "9000");
  f.form->showPanel();

  f.form->trayActivated();

  EXPECT_EQ(shownFaces(f), std::set<int>{1});
  EXPECT_FALSE(f.form->isVisible());
  EXPECT_EQ(f.form->timer2()->interval(), 5000);
}

// Without a tray a face is the only way to the menu: whenever none can take a
// right click, the panel stays on the desktop (its right click opens the
// menu), and the user is told why once.
struct UnreachableCase {
  const char* name;
  std::vector<SettingEntry> settings;
  std::function<void(PanelFixture&)> act;
};

TEST(NoTray, ThePanelStaysWhileNoFaceTakesARightClick) {
  // The first three rows reach the state at start, the others by a command while running. A face
  // that is click-through counts as unreachable even though it is visible.
  const UnreachableCase cases[] = {
      {"no face shown at start", {{"Skin1", "peak", "0"}}, [](PanelFixture&) {}},
      {"faces hidden at start", {{"Settings", "minimize", "1"}}, [](PanelFixture&) {}},
      {"click-through at start", {{"Settings", "Enabled", "0"}}, [](PanelFixture&) {}},
      {"menu 最小化", {}, [](PanelFixture& f) { f.menuItem("menu最小化")->trigger(); }},
      {"menu 鼠标穿透", {}, [](PanelFixture& f) { f.menuItem("menu鼠标穿透")->trigger(); }},
      {"关闭 with no face ticked",
       {},
       [](PanelFixture& f) {
         // Command1 normally hides the panel. With the only peak set to 0 it leaves no face
         // behind, so this time the panel has to stay.
         f.form->showPanel();
         f.control<QCheckBox>("Check4(1)")->click();
         f.control<QPushButton>("Command1")->click();
       }},
  };
  for (const UnreachableCase& c : cases) {
    PanelFixture f;
    // Set before start(), because some rows must already keep the panel open during the start-up.
    f.trayAvailable = false;
    f.start(c.settings);
    c.act(f);
    EXPECT_TRUE(f.form->isVisible()) << c.name;
    ASSERT_EQ(f.dialogs.messages.size(), 1u) << c.name;
    EXPECT_TRUE(f.dialogs.messages[0].first.startsWith("这个桌面没有系统托盘")) << c.name;
    // Once more, and it is not told again.
    f.menuItem("menu最小化")->trigger();
    EXPECT_TRUE(f.form->isVisible()) << c.name;
    EXPECT_EQ(f.dialogs.messages.size(), 1u) << c.name;
  }
}

TEST(NoTray, AFaceThatTakesTheMouseLetsThePanelGoAsBefore) {
  PanelFixture f;
  f.trayAvailable = false;
  f.start({{"Settings", "minimize", "1"}});
  ASSERT_TRUE(f.form->isVisible());
  f.control<QPushButton>("Command1")->click();  // the face comes back
  EXPECT_TRUE(f.shown(1));
  EXPECT_FALSE(f.form->isVisible());

  // The same hidden face with a tray present, now made click-through as well: the tray icon leads
  // to the menu, so the panel stays hidden and no message appears.
  PanelFixture withTray;
  withTray.start({{"Settings", "minimize", "1"}});
  withTray.menuItem("menu鼠标穿透")->trigger();
  EXPECT_FALSE(withTray.form->isVisible());
  EXPECT_TRUE(withTray.dialogs.messages.empty());
}

}  // namespace
