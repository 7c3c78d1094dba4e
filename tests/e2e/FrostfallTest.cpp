// Frostfall.scr on a virtual display: frost grows over small windows and snow
// piles up in what the user sees; input ends the full-screen saver; the
// preview lives and ends with its host; the settings dialog writes the store,
// and opened for a host window it belongs to that window and opens over it
// (bare and under a window manager).
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>

#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "registry/RegistryKey.h"

// After Qt: Xlib's macros clash with Qt's names.
#include <X11/Xlib.h>

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

constexpr const char* kSaver = "Frostfall.scr";
constexpr QRgb kProbeGreen = 0xFF00A050;  // the probe windows' colour
constexpr QRgb kFlakeRed = 0xFFFF2020;    // the flake colour the tests choose

void storeSettings(const ProgramFolder& folder, const std::map<std::string, std::string>& values) {
  langyu::registry::RegistryKey key(langyu::registry::HiveLocations::inFolder(folder.registryDir().string()));
  ASSERT_TRUE(key.open(langyu::registry::Hive::CurrentUser, "SOFTWARE\\Kelvar\\Frostfall",
                       langyu::registry::OpenMode::CreateIfMissing, langyu::registry::Access::ReadWrite));
  for (const auto& [name, value] : values) ASSERT_TRUE(key.writeString(name, value));
}

std::optional<std::string> storedSetting(const ProgramFolder& folder, const char* name) {
  langyu::registry::RegistryKey key(langyu::registry::HiveLocations::inFolder(folder.registryDir().string()));
  if (!key.open(langyu::registry::Hive::CurrentUser, "SOFTWARE\\Kelvar\\Frostfall",
                langyu::registry::OpenMode::OpenExisting, langyu::registry::Access::Read)) {
    return std::nullopt;
  }
  return key.readString(name);
}

bool waitForMapped(const WindowInspector& inspector, const std::string& title) {
  return waitUntil([&] {
    const auto window = inspector.findByTitle(title);
    return window && window->mapped;
  });
}

int count(const QImage& shot, const QRect& area, const std::function<bool(QRgb)>& wanted) {
  int n = 0;
  const QRect inside = area.intersected(shot.rect());
  for (int y = inside.top(); y <= inside.bottom(); ++y) {
    for (int x = inside.left(); x <= inside.right(); ++x) n += wanted(shot.pixel(x, y));
  }
  return n;
}

// Frost brightens the green of the probe windows: every channel gains.
bool frosted(QRgb p) {
  return p != kProbeGreen && p != kFlakeRed && qRed(p) >= 20 && qGreen(p) >= 160 && qBlue(p) >= 100;
}
bool flake(QRgb p) { return p == kFlakeRed; }

QPoint pointer(const VirtualDisplay& display) {
  Window root = 0, child = 0;
  int x = 0, y = 0, wx = 0, wy = 0;
  unsigned int mask = 0;
  XQueryPointer(display.connection(), DefaultRootWindow(display.connection()), &root, &child, &x, &y, &wx, &wy,
                &mask);
  return {x, y};
}

class FrostfallSaver : public ::testing::Test {
 protected:
  // A display with three small probe windows and the saver running full screen on it.
  void startSaver(const std::map<std::string, std::string>& settings = {}) {
    storeSettings(folder_, settings);
    for (const auto& [title, at] : windows_) {
      probes_.push_back(std::make_unique<RunningProgram>(folder_, display_, E2E_PROBE,
                                                         QStringList{QString::fromStdString(title),
                                                                     QString::number(at.x()), QString::number(at.y())}));
      ASSERT_TRUE(waitForMapped(inspector_, title));
    }
    saver_ = std::make_unique<RunningProgram>(folder_, display_, kSaver, QStringList{"/s"});
    ASSERT_TRUE(waitForMapped(inspector_, "Frostfall")) << saver_->output();
  }

  const std::vector<std::pair<std::string, QPoint>> windows_ = {
      {"left", {80, 200}}, {"middle", {350, 330}}, {"right", {600, 150}}};
  // Shows a window over the saver and closes it again: the saver draws what
  // the window uncovered, a sign that it has handled the events before that
  // one. True when the saver drew there (or its window is gone).
  bool uncoverAPartOfTheSaver() {
    const QRect spot(250, 40, 128, 128);  // away from the small windows
    const auto green = [](QRgb p) { return p == kProbeGreen; };
    {
      RunningProgram cover(folder_, display_, E2E_PROBE, {"cover", "250", "40"});
      if (!waitUntil([&] { return count(desktop_.screenshot("frostfall-saver-covered"), spot, green) == 128 * 128; })) {
        return false;
      }
    }
    return waitUntil([&] { return count(desktop_.screenshot("frostfall-saver-uncovered"), spot, green) == 0; });
  }

  VirtualDisplay display_{VirtualDisplay::Options{800, 600}};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
  std::vector<std::unique_ptr<RunningProgram>> probes_;
  std::unique_ptr<RunningProgram> saver_;
};

TEST_F(FrostfallSaver, FrostGrowsOverTheSmallWindowsAndSnowPilesUp) {
  startSaver({{"FLOCKEN", "3000"}, {"GROESSE", "6"}, {"KRISTALLE", "40"}, {"WACHSTUM", "60"},
              {"R", "255"}, {"G", "32"}, {"B", "32"}});
  const auto saverWindow = inspector_.findByTitle("Frostfall");
  EXPECT_EQ(saverWindow->geometry, QRect(0, 0, 800, 600));
  EXPECT_EQ(saverWindow->pid, saver_->pid());

  // Frost and snow are counted from what shows as soon as the saver is up.
  const QImage early = desktop_.screenshot("frostfall-saver-early");

  struct Counts {
    int frost = 0, snowOnTops = 0, snowAtTheBottom = 0;
  };
  const auto measure = [this](const QImage& shot) {
    Counts c;
    for (const auto& [title, at] : windows_) {
      c.frost += count(shot, QRect(at, QSize(128, 128)), frosted);
      c.snowOnTops += count(shot, QRect(at.x(), at.y() - 6, 128, 6), flake);
    }
    c.snowAtTheBottom = count(shot, QRect(0, 590, 800, 10), flake);
    return c;
  };
  const Counts before = measure(early);
  Counts after;
  QImage later;
  // Frost over a tenth more of the windows' area, snow on their tops and at the bottom of the screen.
  const bool wintry = waitUntil(
      [&] {
        later = desktop_.screenshot("frostfall-saver-later");
        after = measure(later);
        return after.frost > before.frost + 3 * 128 * 128 / 10 && after.snowOnTops > before.snowOnTops + 500 &&
               after.snowAtTheBottom > before.snowAtTheBottom + 2000;
      },
      40s);
  std::printf("frost %d -> %d, snow on window tops %d -> %d, snow at the bottom %d -> %d\n", before.frost,
              after.frost, before.snowOnTops, after.snowOnTops, before.snowAtTheBottom, after.snowAtTheBottom);
  EXPECT_TRUE(wintry);
  EXPECT_TRUE(saver_->running()) << saver_->output();
  // Outside the windows and away from the screen's edge, nothing freezes.
  EXPECT_EQ(count(later, QRect(250, 40, 80, 80), frosted), 0);
}

TEST_F(FrostfallSaver, AKeyPressEndsIt) {
  startSaver();
  desktop_.key("space");
  ASSERT_TRUE(saver_->waitForExit(5s));
  EXPECT_FALSE(saver_->crashed());
  EXPECT_EQ(saver_->exitCode(), 0);
}

TEST_F(FrostfallSaver, AMouseButtonEndsIt) {
  startSaver();
  desktop_.click(pointer(display_));
  ASSERT_TRUE(saver_->waitForExit(5s));
  EXPECT_EQ(saver_->exitCode(), 0);
}

TEST_F(FrostfallSaver, ASmallMouseMovementIsIgnoredALargerOneEndsIt) {
  startSaver();
  const QPoint start = pointer(display_);
  desktop_.moveTo(start + QPoint(3, -2));
  ASSERT_TRUE(uncoverAPartOfTheSaver());
  EXPECT_TRUE(waitForMapped(inspector_, "Frostfall"));
  EXPECT_TRUE(saver_->running());
  desktop_.moveTo(start + QPoint(40, 30));
  ASSERT_TRUE(saver_->waitForExit(5s));
  EXPECT_EQ(saver_->exitCode(), 0);
}

TEST_F(FrostfallSaver, ASecondFullScreenStartLeavesTheFirstAlone) {
  startSaver();
  RunningProgram second(folder_, display_, kSaver, {"/s"});
  ASSERT_TRUE(second.waitForExit(10s));
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(saver_->running());
}

// Full screen on each desktop: the whole output, over an ordinary window,
// ended by a key and by moving the mouse.
class FrostfallOnEveryDesktop : public ::testing::TestWithParam<DisplayKind> {
 protected:
  VirtualDisplay display_{optionsFor(GetParam(), {.width = 800, .height = 600})};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

TEST_P(FrostfallOnEveryDesktop, CoversTheWholeScreenAndEndsOnAKeyOrAMovement) {
  RunningProgram other(folder_, display_, E2E_PROBE, {"other", "300", "200", "normal"});
  ASSERT_TRUE(waitForMapped(inspector_, "other"));
  const std::vector<std::pair<const char*, std::function<void()>>> endings = {
      {"key", [&] { desktop_.key("space"); }},
      {"movement", [&] { desktop_.moveTo(pointer(display_) + QPoint(40, 30)); }},
  };
  for (const auto& [how, end] : endings) {
    RunningProgram saver(folder_, display_, kSaver, {"/s"});
    ASSERT_TRUE(waitForMapped(inspector_, "Frostfall")) << how << ": " << saver.output();
    const auto window = inspector_.findByTitle("Frostfall");
    EXPECT_EQ(window->geometry, QRect(0, 0, 800, 600)) << how;
    // What shows where the ordinary window is, is the saver's frozen desktop,
    // drawn once the saver has its first frame.
    EXPECT_TRUE(waitUntil([&] { return inspector_.isAbove(window->id, inspector_.findByTitle("other")->id); })) << how;
    desktop_.screenshot("frostfall-full-screen-" + nameOf(GetParam()));
    end();
    ASSERT_TRUE(saver.waitForExit(5s)) << how << ": " << saver.output();
    EXPECT_EQ(saver.exitCode(), 0) << how;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, FrostfallOnEveryDesktop, kEveryDisplayKind, displayKindName);

// A Wayland session shows X programs none of its desktop: the frost grows on
// the background picture the session names instead of on black.
TEST(FrostfallInAWaylandSession, FreezesTheSessionsBackgroundPicture) {
  VirtualDisplay display(optionsFor(DisplayKind::MutterWayland, {.width = 800, .height = 600}));
  ProgramFolder folder;
  WindowInspector inspector(display);
  QImage background(40, 20, QImage::Format_RGB32);
  background.fill(qRgb(200, 30, 30));
  for (int y = 0; y < 20; ++y) {
    for (int x = 20; x < 40; ++x) background.setPixel(x, y, qRgb(30, 30, 200));
  }
  const std::string picture = folder.file("background.png").string();
  ASSERT_TRUE(background.save(QString::fromStdString(picture), "PNG"));
  folder.setDesktopSetting("org/gnome/desktop/background", "picture-uri", "'file://" + picture + "'");
  folder.setDesktopSetting("org/gnome/desktop/background", "picture-options", "'stretched'");
  storeSettings(folder, {{"FLOCKEN", "0"}});  // no snow over the picture

  RunningProgram saver(folder, display, kSaver, {"/s"});
  ASSERT_TRUE(waitForMapped(inspector, "Frostfall")) << saver.output();
  const auto near = [](QRgb p, QRgb wanted) {
    return std::abs(qRed(p) - qRed(wanted)) < 30 && std::abs(qGreen(p) - qGreen(wanted)) < 30 &&
           std::abs(qBlue(p) - qBlue(wanted)) < 30;
  };
  const QRect left(20, 100, 200, 300), right(580, 100, 200, 300);
  QImage shot;
  EXPECT_TRUE(waitUntil([&] {
    shot = Desktop(display).screenshot("frostfall-wayland-background");
    return count(shot, left, [&](QRgb p) { return near(p, qRgb(200, 30, 30)); }) > left.width() * left.height() * 9 / 10 &&
           count(shot, right, [&](QRgb p) { return near(p, qRgb(30, 30, 200)); }) > right.width() * right.height() * 9 / 10;
  })) << std::hex << shot.pixel(left.center()) << " " << shot.pixel(right.center()) << "\n" << saver.output();
  Desktop(display).key("Escape");
  ASSERT_TRUE(saver.waitForExit(5s)) << saver.output();
}

// "/p <id>" makes a child window inside the host; xscreensaver's
// "-window-id <id>" draws into the host itself.
class FrostfallInHost : public ::testing::TestWithParam<const char*> {
 protected:
  bool preview() const { return std::string(GetParam()) == "/p"; }
  QString hostArgument(unsigned long host) const {
    return preview() ? QString::number(host) : "0x" + QString::number(host, 16);
  }
  // The host's own area on screen: 128 x 128 at (300, 200).
  static int hostGreen(const QImage& shot) {
    return count(shot, QRect(300, 200, 128, 128), [](QRgb p) { return p == kProbeGreen; });
  }

  VirtualDisplay display_{VirtualDisplay::Options{800, 600}};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

TEST_P(FrostfallInHost, ShowsTheSceneInsideItsHostAndEndsWithIt) {
  const std::string scenario = std::string("frostfall-in-host") + (preview() ? "-p" : "-id");
  auto host = std::make_unique<RunningProgram>(folder_, display_, E2E_PROBE, QStringList{"host", "300", "200"});
  ASSERT_TRUE(waitForMapped(inspector_, "host"));
  // The host painted first: what replaces its green is the saver's drawing.
  ASSERT_TRUE(waitUntil([&] { return hostGreen(desktop_.screenshot(scenario)) == 128 * 128; }));
  RunningProgram saver(folder_, display_, kSaver, {GetParam(), hostArgument(inspector_.findByTitle("host")->id)});
  // The whole desktop, scaled to 128 x 128: the host's own green is only a small part of it.
  ASSERT_TRUE(waitUntil([&] { return hostGreen(desktop_.screenshot(scenario)) < 128 * 128 / 4; })) << saver.output();
  EXPECT_TRUE(saver.running());
  host.reset();
  ASSERT_TRUE(saver.waitForExit(5s)) << saver.output();
  EXPECT_FALSE(saver.crashed()) << saver.output();
  EXPECT_EQ(saver.exitCode(), 0) << saver.output();
}

// The host goes away at any moment: while the saver starts, before or after
// its first frame, between frames. The saver ends cleanly every time; only a
// host it never saw is reported, with its own message.
TEST_P(FrostfallInHost, EndsCleanlyWhateverTheMomentItsHostGoes) {
  for (int moment = 0; moment < 12; ++moment) {
    SCOPED_TRACE("host closed " + std::to_string(moment * 25) + " ms after the saver started");
    auto host = std::make_unique<RunningProgram>(folder_, display_, E2E_PROBE, QStringList{"host", "300", "200"});
    ASSERT_TRUE(waitForMapped(inspector_, "host"));
    RunningProgram saver(folder_, display_, kSaver, {GetParam(), hostArgument(inspector_.findByTitle("host")->id)});
    std::this_thread::sleep_for(std::chrono::milliseconds(moment * 25));  // the moment is the point of the test
    host.reset();
    ASSERT_TRUE(saver.waitForExit(5s)) << saver.output();
    EXPECT_FALSE(saver.crashed()) << saver.output();
    if (saver.exitCode() != 0) {
      EXPECT_EQ(saver.exitCode(), 1) << saver.output();
      EXPECT_NE(saver.output().find("the window to draw in does not exist"), std::string::npos) << saver.output();
    }
  }
}

TEST_P(FrostfallInHost, AHostThatDoesNotExistIsReported) {
  RunningProgram saver(folder_, display_, kSaver, {GetParam(), hostArgument(0x3fffff)});
  ASSERT_TRUE(saver.waitForExit(5s)) << saver.output();
  EXPECT_EQ(saver.exitCode(), 1);
  EXPECT_NE(saver.output().find("the window to draw in does not exist"), std::string::npos) << saver.output();
}

INSTANTIATE_TEST_SUITE_P(Placements, FrostfallInHost, ::testing::Values("/p", "-window-id"),
                         [](const auto& info) { return std::string(info.param[1] == 'p' ? "Preview" : "WindowId"); });

TEST(Frostfall, TheSettingsDialogWritesTheStore) {
  VirtualDisplay display;
  ProgramFolder folder;
  WindowInspector inspector(display);
  RunningProgram dialog(folder, display, kSaver, {"/c"});
  ASSERT_TRUE(waitForMapped(inspector, "Kelvar Frostfall 设置  ")) << dialog.output();
  Desktop desktop(display);
  ASSERT_TRUE(waitUntil([&] { return inspector.hasKeyboardFocus(inspector.findByTitle("Kelvar Frostfall 设置  ")->id); }));
  desktop.screenshot("frostfall-settings");
  // The first edit box, the flake count, has the focus.
  desktop.key("ctrl+a");
  for (const char* digit : {"6", "0", "0", "0"}) desktop.key(digit);
  desktop.key("Tab");
  desktop.key("ctrl+a");
  desktop.key("0");
  desktop.key("Return");
  ASSERT_TRUE(dialog.waitForExit(5s)) << dialog.output();
  EXPECT_EQ(dialog.exitCode(), 0);
  EXPECT_EQ(storedSetting(folder, "FLOCKEN"), "5000");
  EXPECT_EQ(storedSetting(folder, "GROESSE"), "0");
  EXPECT_EQ(storedSetting(folder, "NEUSTART"), "60");
  EXPECT_EQ(storedSetting(folder, "R"), "255");
}

// The colour picker behind "改变" is Qt's own dialog: it speaks Chinese too.
TEST(Frostfall, TheColourPickerSpeaksChinese) {
  VirtualDisplay display;
  ProgramFolder folder;
  WindowInspector inspector(display);
  RunningProgram dialog(folder, display, kSaver, {"/c"});
  ASSERT_TRUE(waitForMapped(inspector, "Kelvar Frostfall 设置  ")) << dialog.output();
  ASSERT_TRUE(waitUntil([&] { return inspector.hasKeyboardFocus(inspector.findByTitle("Kelvar Frostfall 设置  ")->id); }));
  Desktop desktop(display);
  // From the flake count past flake size and wind strength to "改变".
  for (int i = 0; i < 3; ++i) desktop.key("Tab");
  desktop.key("space");
  ASSERT_TRUE(waitForMapped(inspector, "选择颜色")) << dialog.output();
  ASSERT_TRUE(waitUntil([&] { return inspector.hasKeyboardFocus(inspector.findMapped("选择颜色")->id); }));
  desktop.screenshot("frostfall-colour-picker");
  EXPECT_FALSE(inspector.findByTitle("Select Color"));
  desktop.key("Escape");
  ASSERT_TRUE(waitUntil([&] {
    const auto picker = inspector.findByTitle("选择颜色");
    return !picker || !picker->mapped;
  }));
  desktop.key("Escape");
  ASSERT_TRUE(dialog.waitForExit(5s)) << dialog.output();
  EXPECT_EQ(storedSetting(folder, "R"), std::nullopt);  // nothing chosen, nothing saved
}

// "/c:<id>": the settings dialog for a host window, as a desktop's screen-saver settings open it.
class FrostfallSettingsForAHost : public ::testing::TestWithParam<DisplayKind> {};

TEST_P(FrostfallSettingsForAHost, BelongToTheHostAndOpenOverIt) {
  VirtualDisplay display(optionsFor(GetParam()));
  ProgramFolder folder;
  WindowInspector inspector(display);
  RunningProgram host(folder, display, E2E_PROBE, {"host", "700", "300", "normal"});
  ASSERT_TRUE(waitForMapped(inspector, "host"));
  // A window manager shows the host first and then fits its frame.
  std::optional<WindowInfo> hostWindow;
  ASSERT_TRUE(waitUntil([&] {
    hostWindow = inspector.findByTitle("host");
    return !display.hasWindowManager() || hostWindow->frameGeometry.top() < hostWindow->geometry.top();
  }));
  RunningProgram dialog(folder, display, kSaver, {"/c:" + QString::number(hostWindow->id)});
  const std::string title = "Kelvar Frostfall 设置  ";
  ASSERT_TRUE(waitForMapped(inspector, title)) << dialog.output();
  // What the user sees at the host's centre is the dialog.
  EXPECT_TRUE(waitUntil([&] {
    const QImage shot = Desktop(display).screenshot("frostfall-settings-over-host-" + nameOf(GetParam()));
    return shot.pixel(hostWindow->geometry.center()) != kProbeGreen;
  }));
  const auto dialogWindow = inspector.findByTitle(title);
  EXPECT_EQ(dialogWindow->transientFor, hostWindow->id);
  EXPECT_TRUE(inspector.isAbove(dialogWindow->id, hostWindow->id));
  // Centred over the host, give or take a window manager's title bar (the
  // windows themselves: mutter's frames carry invisible borders and shadows).
  const QPoint offCentre = dialogWindow->geometry.center() - hostWindow->geometry.center();
  const int titleBar = dialogWindow->geometry.top() - dialogWindow->frameGeometry.top();
  EXPECT_LE(std::abs(offCentre.x()), 16) << offCentre.x();
  EXPECT_LE(std::abs(offCentre.y()), std::max(16, titleBar)) << offCentre.y() << ", title bar " << titleBar;
  EXPECT_TRUE(QRect(0, 0, display.width(), display.height()).contains(dialogWindow->frameGeometry));
}

INSTANTIATE_TEST_SUITE_P(Displays, FrostfallSettingsForAHost, kEveryDisplayKind, displayKindName);

TEST(Frostfall, OtherLettersAreRefusedAndThePasswordChangeDoesNothing) {
  VirtualDisplay display;
  ProgramFolder folder;
  for (const auto& [argument, code] : {std::pair{"/x", 255}, std::pair{"/p", 255}, std::pair{"/a", 0}}) {
    RunningProgram program(folder, display, kSaver, {argument});
    ASSERT_TRUE(program.waitForExit(5s)) << argument;
    EXPECT_EQ(program.exitCode(), code) << argument;
  }
  EXPECT_FALSE(storedSetting(folder, "FLOCKEN"));
}

}  // namespace
