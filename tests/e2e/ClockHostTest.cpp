// Clock's hub on a virtual display: the pop-up menu in its five styles from a
// face and from the tray icon, the double-click launch, the hourly chime, the
// second start (its message box on a bare display and under a window manager),
// the control panel's pages, its file and colour dialogs, its messages, and the
// help commands.
// Screenshots: clock-menu-style-1..5, clock-menu-tray, clock-second-start-<display kind>,
// clock-panel-<page>, clock-browse-dialog, clock-colour-dialog,
// clock-listen-cannot-play, clock-help-cannot-open, clock-home-page-unset.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "ClockOnDesktop.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "host/MenuStyle.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"

// Xlib after Qt: its macros (Bool, Status) break Qt headers.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

using langyu::clock::CIniFile;
namespace saveini = langyu::clock::saveini;
using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

int colourDistance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

long windowPid(Display* dpy, Window w) {
  Atom actual;
  int format;
  unsigned long count = 0, after;
  unsigned char* data = nullptr;
  long pid = 0;
  if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &actual, &format,
                         &count, &after, &data) == Success &&
      data && count == 1) {
    pid = long(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pid;
}

// The centre of the tray icon: a window of `pid` that a tray host has taken
// in (its parent is not the root window) and shows.
std::optional<QPoint> findTrayIcon(Display* dpy, Window w, long pid) {
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(dpy, w, &root, &parent, &children, &count)) return std::nullopt;
  std::optional<QPoint> found;
  XWindowAttributes attributes;
  if (parent != 0 && parent != root && windowPid(dpy, w) == pid && XGetWindowAttributes(dpy, w, &attributes) &&
      attributes.map_state == IsViewable) {
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy, w, root, attributes.width / 2, attributes.height / 2, &x, &y, &child);
    found = QPoint(x, y);
  }
  for (unsigned int i = 0; i < count && !found; ++i) found = findTrayIcon(dpy, children[i], pid);
  if (children) XFree(children);
  return found;
}

class ClockHost : public ::testing::Test, protected ClockOnDesktop {
 protected:
  explicit ClockHost(VirtualDisplay::Options options = {}) : ClockOnDesktop(options) { placeFace(1, kFaceAt); }

  // The menu's panel shows right of its first caption, near the top-left
  // corner where it opened.
  bool menuShownIn(int style, QPoint corner, const std::string& scenario) {
    const QRgb panel = langyu::clock::menuLook(style).panel.rgb();
    return waitUntil([&] { return colourDistance(desktop_.screenshot(scenario).pixel(corner + QPoint(110, 6)), panel) <= 6; });
  }

  // Shows the panel through the menu of the face; its top-left corner.
  std::optional<QPoint> openPanel() {
    if (!openFaceMenu()) return std::nullopt;
    for (int i = 0; i < 5; ++i) desktop_.key("Down");
    desktop_.key("Return");
    if (!waitForWindow("控制台")) return std::nullopt;
    return QPoint((display_.width() - 484) / 2, (display_.height() - 318) / 2);
  }

  // Opens an item of the face's menu under "帮助主题", `down` items below its first.
  void helpMenuItem(int down) {
    openFaceMenu();
    for (int i = 0; i < 3; ++i) desktop_.key("Up");  // 退出, 关于(A)..., 帮助主题
    desktop_.key("Right");
    for (int i = 0; i < down; ++i) desktop_.key("Down");
    desktop_.key("Return");
  }

  // Types text into the focused window.
  void type(const std::string& text) {
    desktop_.xdotool({"type", "--delay", "20", QString::fromStdString(text)});
  }

  // The mapped windows with this title: of Clock itself, or of other processes.
  int windowsTitled(const std::string& title, bool ofClock) {
    int count = 0;
    for (const WindowInfo& w : inspector_.windows()) {
      count += w.title == title && w.mapped && (w.pid == clock_->pid()) == ofClock;
    }
    return count;
  }

  // Waits until a mapped window with this title holds the keyboard focus: a
  // key typed before would go to the window that had it (on a busy machine a
  // dialog is mapped a while before the window manager hands it the focus).
  bool waitForFocus(const std::string& title, bool ofClock) {
    return waitUntil([&] {
      for (const WindowInfo& w : inspector_.windows()) {
        if (w.title == title && w.mapped && (w.pid == clock_->pid()) == ofClock && inspector_.hasKeyboardFocus(w.id)) {
          return true;
        }
      }
      return false;
    });
  }

  QString setting(const saveini::Key& key) { return get(key); }
};

class ClockHostMenuStyle : public ClockHost, public ::testing::WithParamInterface<int> {};

TEST_P(ClockHostMenuStyle, RightClickOnAFaceOpensTheMenuInTheChosenStyle) {
  const int style = GetParam();
  set(saveini::kMenuStyle, QString::number(style));
  set(saveini::kFront, "1");  // the tick mark of "总在前面" shows in the picture
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  // The pointer off the menu, then "语音报时" opened from the keyboard so
  // the picture shows a highlighted item and a submenu.
  openFaceMenu();
  for (int i = 0; i < 11; ++i) desktop_.key("Down");
  desktop_.key("Right");
  EXPECT_TRUE(menuShownIn(style, kFaceCentre, "clock-menu-style-" + std::to_string(style + 1))) << clock_->output();
}

INSTANTIATE_TEST_SUITE_P(FiveStyles, ClockHostMenuStyle, ::testing::Range(0, langyu::clock::kMenuStyleCount));

class ClockHostWithTray : public ClockHost {
 protected:
  ClockHostWithTray() : ClockHost(VirtualDisplay::Options{.trayHost = true}) {}
};

TEST_F(ClockHostWithTray, TrayIconOpensTheMenuWithTheRightButton) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  std::optional<QPoint> icon;
  const auto findIcon = [&] {
    icon = findTrayIcon(display_.connection(), DefaultRootWindow(display_.connection()), clock_->pid());
    return icon.has_value();
  };
  ASSERT_TRUE(waitUntil(findIcon)) << "no tray icon";
  // At the screen's bottom right the menu opens above and left of the pointer.
  const auto menuShown = [&] {
    const QImage shot = desktop_.screenshot("clock-menu-tray");
    const QRgb panel = langyu::clock::menuLook(0).panel.rgb();
    return colourDistance(shot.pixel(*icon - QPoint(40, 40)), panel) <= 6;
  };
  // Pressed again should the first press come before the embedded icon takes
  // input; the icon is looked up each time, as the tray may lay it out anew
  // once it has taken it in.
  for (int press = 0; press < 3 && !menuShown(); ++press) {
    ASSERT_TRUE(findIcon()) << "the tray icon went away";
    desktop_.click(*icon, 3);
    desktop_.moveTo({600, 400});
    waitUntil(menuShown, 5s);
  }
  EXPECT_TRUE(menuShown()) << "tray icon at " << icon->x() << "," << icon->y() << "; see clock-menu-tray.png";
}

// GNOME shows no tray icons unless an extension does: with the faces hidden
// the panel stays on the desktop, says why once, and opens the menu itself.
class ClockHostWithoutATray : public ClockHost {
 protected:
  ClockHostWithoutATray() : ClockHost(optionsFor(DisplayKind::MutterWayland)) {}
};

TEST_F(ClockHostWithoutATray, WithEveryFaceHiddenThePanelStaysAndOpensTheMenu) {
  set(saveini::kMinimize, "1");
  startClock();
  const auto panel = waitForWindow("控制台");
  ASSERT_TRUE(panel) << clock_->output();
  const auto message = waitForWindow("朗屿时钟", clock_->pid());
  ASSERT_TRUE(message) << clock_->output();
  ASSERT_TRUE(waitUntil([&] { return inspector_.hasKeyboardFocus(message->id); }));
  desktop_.screenshot("clock-no-tray-panel-stays");
  desktop_.key("Return");
  ASSERT_TRUE(waitUntil([&] {
    const auto box = inspector_.findMapped("朗屿时钟", clock_->pid());
    return !box;
  }));
  // A right click on the panel, right of its tabs, opens the menu there.
  const QPoint corner = panel->geometry.topLeft() + QPoint(300, 10);
  desktop_.click(corner, 3);
  desktop_.moveTo(corner + QPoint(-200, -200));
  EXPECT_TRUE(menuShownIn(0, corner, "clock-no-tray-menu-from-panel")) << clock_->output();
}

TEST_F(ClockHost, DoubleClickOnAFaceRunsTheChosenLaunch) {
  set(saveini::kDblClick, "1");
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  desktop_.doubleClick(kFaceCentre);
  const std::string tocsin = (folder_.root() / "Tocsin").string();
  EXPECT_TRUE(waitUntil([&] { return logHas(folder_.launchLog(), "launch normal " + tocsin); }))
      << clock_->output();
}

TEST_F(ClockHost, HourlyChimeSpeaksInTheVoiceSoundSexNames) {
  for (const auto& [soundSex, line] : {std::pair{"1", "speak 0 现在时间，上午十点整"}, std::pair{"2", "speak 1 现在时间，上午十点整"}}) {
    SCOPED_TRACE(soundSex);
    set(saveini::kSoundSex, soundSex);
    std::filesystem::remove(folder_.audioLog());
    startClock("2026-12-15 09:59:57");
    EXPECT_TRUE(waitUntil([&] { return logHas(folder_.audioLog(), line); })) << clock_->output();
    clock_.reset();
    EXPECT_EQ(ProgramFolder::lines(folder_.audioLog()).size(), 1u);
  }
}

// What means the same on a bare display and under a window manager.
class ClockHostOnEveryDesktop : public ClockHost, public ::testing::WithParamInterface<DisplayKind> {
 protected:
  ClockHostOnEveryDesktop() : ClockHost(optionsFor(GetParam())) {}
};

TEST_P(ClockHostOnEveryDesktop, SecondStartSaysTheProgramRunsAndLeavesTheFirstAlone) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  RunningProgram second(folder_, display_, "Clock");
  const auto box = waitForWindow("朗屿时钟", second.pid());
  ASSERT_TRUE(box) << second.output();
  if (display_.hasWindowManager()) {
    // A title bar shows the title, once the window manager has fitted the frame.
    EXPECT_TRUE(waitUntil([&] {
      const auto framed = inspector_.findMapped("朗屿时钟", second.pid());
      return framed && framed->frameGeometry.top() < framed->geometry.top();
    }));
  }
  ASSERT_TRUE(waitUntil([&] { return inspector_.hasKeyboardFocus(box->id); }));
  desktop_.screenshot("clock-second-start-" + nameOf(GetParam()));
  desktop_.key("Return");
  EXPECT_TRUE(second.waitForExit(std::chrono::seconds(5)));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(clock_->running());
  EXPECT_TRUE(inspector_.findByTitle("图形时钟"));
}

TEST_P(ClockHostOnEveryDesktop, TheMenuOpensAtThePointerAndThePanelInTheMiddleOfTheScreen) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  ASSERT_TRUE(openFaceMenu());
  EXPECT_TRUE(menuShownIn(0, kFaceCentre, "clock-menu-" + nameOf(GetParam()))) << clock_->output();
  for (int i = 0; i < 5; ++i) desktop_.key("Down");
  desktop_.key("Return");  // 时钟设置
  ASSERT_TRUE(waitForWindow("控制台")) << clock_->output();
  const std::optional<WindowInfo> panel = inspector_.waitUntilPlaced("控制台");
  ASSERT_TRUE(panel);
  desktop_.screenshot("clock-panel-" + nameOf(GetParam()));
  EXPECT_EQ(panel->geometry.size(), QSize(484, 318));
  EXPECT_TRUE(panel->skipTaskbar);
  // In the middle of the screen, give or take a window manager's title bar.
  const QPoint offCentre = panel->geometry.center() - QPoint(display_.width() / 2, display_.height() / 2);
  const int titleBar = panel->geometry.top() - panel->frameGeometry.top();
  EXPECT_LE(std::abs(offCentre.x()), 2) << offCentre.x();
  EXPECT_LE(std::abs(offCentre.y()), std::max(2, titleBar)) << offCentre.y() << ", title bar " << titleBar;
}

INSTANTIATE_TEST_SUITE_P(Displays, ClockHostOnEveryDesktop, kEveryDisplayKind, displayKindName);

TEST_F(ClockHost, SettingsCommandShowsThePanelAndItsPages) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  ASSERT_TRUE(openFaceMenu());
  for (int i = 0; i < 5; ++i) desktop_.key("Down");
  desktop_.key("Return");
  const auto panel = waitForWindow("控制台");
  ASSERT_TRUE(panel) << clock_->output();
  const QPoint at((display_.width() - 484) / 2, (display_.height() - 318) / 2);
  EXPECT_EQ(panel->geometry, QRect(at, QSize(484, 318)));
  EXPECT_TRUE(panel->skipTaskbar);

  // Tab centres, from the panel's top-left corner.
  const struct {
    const char* page;
    QPoint tab;
    QPoint nestedTab;
  } pages[] = {
      {"basic", {40, 20}, {}},           {"analog", {112, 20}, {49, 56}},   {"cartoon", {112, 20}, {132, 56}},
      {"digital", {112, 20}, {227, 56}}, {"chime", {190, 20}, {60, 56}},   {"autoalpha", {190, 20}, {157, 56}},
      {"menustyle", {190, 20}, {242, 56}}, {"other", {190, 20}, {314, 56}},
  };
  QImage previous;
  for (const auto& p : pages) {
    desktop_.click(at + p.tab);
    if (!p.nestedTab.isNull()) desktop_.click(at + p.nestedTab);
    QImage page;
    EXPECT_TRUE(waitUntil([&] {
      page = desktop_.screenshot(std::string("clock-panel-") + p.page).copy(QRect(at, QSize(484, 318)));
      return page != previous;
    })) << p.page;
    previous = page;
  }
  desktop_.click(at + QPoint(484 - 52, 318 - 20));  // "关闭(&C)"
  EXPECT_TRUE(waitUntil([&] {
    const auto w = inspector_.findByTitle("控制台");
    return !w || !w->mapped;
  }));
  EXPECT_TRUE(waitForWindow("图形时钟"));
}

// The file and colour dialogs of the panel are shown by a helper process, so
// that what they load never stays in Clock; their answers reach save.ini.
TEST_F(ClockHost, PanelDialogsRunApartAndTheirAnswersAreStored) {
  const std::string sound = (folder_.root() / "sounds" / "chime.wav").string();
  std::filesystem::copy_file(folder_.root() / "sounds" / "叮咚.wav", sound);
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  const std::optional<QPoint> at = openPanel();
  ASSERT_TRUE(at) << clock_->output();
  const auto chimePage = [&] {
    desktop_.click(*at + QPoint(190, 20));  // "个性化设置"
    desktop_.click(*at + QPoint(60, 56));   // "整点报时设置"
  };
  const QPoint browse = *at + QPoint(232, 243);

  chimePage();
  desktop_.click(browse);
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("打开", false) == 1; })) << clock_->output();
  EXPECT_EQ(windowsTitled("打开", true), 0);
  ASSERT_TRUE(waitForFocus("打开", false));
  desktop_.screenshot("clock-browse-dialog");
  type(sound);
  desktop_.key("Return");
  EXPECT_TRUE(waitUntil([&] { return setting(saveini::kSoundFile) == QString::fromStdString(sound); }))
      << setting(saveini::kSoundFile).toStdString();

  desktop_.click(*at + QPoint(112, 20));   // "时钟属性"
  desktop_.click(*at + QPoint(49, 56));    // "图形时钟"
  desktop_.click(*at + QPoint(432, 107));  // "秒针颜色"
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("颜色", false) == 1; })) << clock_->output();
  EXPECT_EQ(windowsTitled("颜色", true), 0);
  ASSERT_TRUE(waitForFocus("颜色", false));
  desktop_.key("alt+h");  // the field "HTML(H)"
  desktop_.key("ctrl+a");
  type("#123456");
  desktop_.screenshot("clock-colour-dialog");
  desktop_.key("Return");
  EXPECT_TRUE(waitUntil([&] { return setting(saveini::face(1).fingerColor[0]) == "5649426"; }))  // 0x00563412
      << setting(saveini::face(1).fingerColor[0]).toStdString();

  // Cancelled: the stored file stays. The panel answers "关闭(&C)" only once
  // Clock has taken the dialog's answer.
  chimePage();
  desktop_.click(browse);
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("打开", false) == 1; }));
  ASSERT_TRUE(waitForFocus("打开", false));
  desktop_.key("Escape");
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("打开", false) == 0; }));
  EXPECT_TRUE(waitUntil([&] {
    desktop_.click(*at + QPoint(484 - 52, 318 - 20));  // "关闭(&C)"
    return windowsTitled("控制台", true) == 0;
  }));
  EXPECT_EQ(setting(saveini::kSoundFile), QString::fromStdString(sound));
  EXPECT_TRUE(clock_->running());
}

// "试听" on a file that is not there: one message, however often it is
// clicked, and again once it was closed.
TEST_F(ClockHost, ListenToASoundThatCannotBePlayedShowsOneMessage) {
  set(saveini::kSoundFile, QString::fromStdString((folder_.root() / "sounds" / "gone.wav").string()));
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  const std::optional<QPoint> at = openPanel();
  ASSERT_TRUE(at) << clock_->output();
  desktop_.click(*at + QPoint(190, 20));  // "个性化设置"
  desktop_.click(*at + QPoint(60, 56));   // "整点报时设置"
  const QPoint listen = *at + QPoint(320, 243);
  for (int i = 0; i < 3; ++i) desktop_.click(listen);
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) >= 1; })) << clock_->output();
  desktop_.screenshot("clock-listen-cannot-play");
  EXPECT_EQ(windowsTitled("朗屿时钟", true), 1);
  ASSERT_TRUE(waitForFocus("朗屿时钟", true));
  desktop_.key("Return");  // "确定"
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) == 0; }));
  desktop_.click(listen);
  EXPECT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) == 1; })) << clock_->output();
}

// Help opens the page that comes with the program; an opener that fails, and
// an address that is not set, are told in a message.
TEST_F(ClockHost, HelpOpensTheLocalPageAndFailuresAreTold) {
  const std::filesystem::path bin = folder_.root().parent_path() / "bin";
  std::filesystem::create_directories(bin);
  const std::filesystem::path opened = folder_.root().parent_path() / "opened.txt";
  {
    std::ofstream script(bin / "xdg-open");
    script << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\nexit 3\n";  // no browser here
  }
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  folder_.withoutLaunchLog();  // the stand-in opener must really run
  startClock();
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();

  helpMenuItem(0);  // "帮助主题"
  const std::string page = (folder_.root() / "data" / "help.htm").string();
  EXPECT_TRUE(std::filesystem::is_regular_file(page));
  EXPECT_TRUE(waitUntil([&] { return ProgramFolder::lines(opened) == std::vector<std::string>{page}; }));
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) == 1; })) << clock_->output();
  desktop_.screenshot("clock-help-cannot-open");
  ASSERT_TRUE(waitForFocus("朗屿时钟", true));
  desktop_.key("Return");  // "确定"
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) == 0; }));

  helpMenuItem(2);  // "访问主页"
  ASSERT_TRUE(waitUntil([&] { return windowsTitled("朗屿时钟", true) == 1; })) << clock_->output();
  desktop_.screenshot("clock-home-page-unset");
  EXPECT_EQ(ProgramFolder::lines(opened).size(), 1u);  // nothing to open
}

}  // namespace
