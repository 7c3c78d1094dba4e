// The harness reads real window properties on a virtual display, bare and
// under a window manager.
#include <gtest/gtest.h>

#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

// Polls until a window with this title exists and is mapped. The result is the last lookup whether
// or not the wait succeeded, so callers must check it before dereferencing.
std::optional<WindowInfo> waitForWindow(const WindowInspector& inspector, const std::string& title) {
  std::optional<WindowInfo> found;
  waitUntil([&] {
    found = inspector.findByTitle(title);
    return found && found->mapped;
  });
  return found;
}

class HarnessOnEveryDesktop : public ::testing::TestWithParam<DisplayKind> {};

TEST_P(HarnessOnEveryDesktop, ReadsPositionShapeOpacityAndStacking) {
  VirtualDisplay display(optionsFor(GetParam()));
  ProgramFolder folder;
  // Declared after the display and the folder, so it is destroyed before them: locals go in
  // reverse order.
  RunningProgram probe(folder, display, E2E_PROBE, {"探针", "200", "150", "round", "opacity=0.5", "top"});
  WindowInspector inspector(display);
  const auto window = waitForWindow(inspector, "探针");
  ASSERT_TRUE(window) << probe.output();
  EXPECT_EQ(window->geometry, QRect(200, 150, 128, 128));
  EXPECT_EQ(window->pid, probe.pid());
  // The shape is in screen coordinates, not relative to the window: 200 + 128 / 2 = 264 and 150 +
  // 128 / 2 = 214.
  EXPECT_TRUE(window->shape.contains(QPoint(264, 214)));   // centre
  EXPECT_FALSE(window->shape.contains(QPoint(201, 151)));  // corner cut by the round mask
  // Stops the test here when no opacity was read, since the next line dereferences the optional.
  ASSERT_TRUE(window->opacity);
  EXPECT_NEAR(*window->opacity, 0.5, 0.01);
  EXPECT_TRUE(window->stayOnTop);
  EXPECT_FALSE(window->inputTransparent);
}

INSTANTIATE_TEST_SUITE_P(Displays, HarnessOnEveryDesktop, kEveryDisplayKind, displayKindName);

// A fixture of its own, because the parameters are bound per suite: this one takes only the
// displays with a window manager.
class HarnessUnderAWindowManager : public ::testing::TestWithParam<DisplayKind> {};

TEST_P(HarnessUnderAWindowManager, TheProgramsWindowIsReportedInsideItsFrame) {
  VirtualDisplay display(optionsFor(GetParam()));
  ASSERT_TRUE(display.hasWindowManager());
  ProgramFolder folder;
  RunningProgram probe(folder, display, E2E_PROBE, {"framed", "300", "200", "normal"});
  WindowInspector inspector(display);
  ASSERT_TRUE(waitForWindow(inspector, "framed")) << probe.output();
  // The window manager shows the window first and then fits its frame.
  std::optional<WindowInfo> window;
  // Looks the window up afresh on each poll, because a WindowInfo is a snapshot and would keep the
  // geometry from before the frame was fitted.
  EXPECT_TRUE(waitUntil([&] {
    window = inspector.findByTitle("framed");
    return window && window->frameGeometry.top() < window->geometry.top();  // the title bar
  }));
  EXPECT_EQ(window->pid, probe.pid());
  EXPECT_EQ(window->geometry.size(), QSize(128, 128));
  EXPECT_TRUE(window->frameGeometry.contains(window->geometry));
  Desktop desktop(display);
  desktop.screenshot("harness-framed-" + nameOf(GetParam()));
  // Offset from the window's own corner, not the frame's. The probe must report exactly 10 20,
  // which fails if the geometry read above is off by the title bar or border.
  desktop.click(window->geometry.topLeft() + QPoint(10, 20));
  EXPECT_TRUE(waitUntil([&] { return probe.output().find("click 10 20") != std::string::npos; }));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, HarnessUnderAWindowManager, kEveryWindowManager, displayKindName);

TEST(Harness, ClicksReachTheWindowAndScreenshotsShowIt) {
  VirtualDisplay display;
  ProgramFolder folder;
  RunningProgram probe(folder, display, E2E_PROBE, {"probe", "100", "100"});
  WindowInspector inspector(display);
  ASSERT_TRUE(waitForWindow(inspector, "probe"));
  Desktop desktop(display);
  // A mapped window may not have painted yet, so this waits for its colour at a point 50 pixels
  // inside it, from its corner at (100, 100).
  ASSERT_TRUE(waitUntil([&] { return desktop.screenshot("harness-probe").pixel(150, 150) == qRgb(0, 160, 80); }));
  // Screen coordinates: less the window's corner at (100, 100), the probe sees 10 20.
  desktop.click({110, 120});
  EXPECT_TRUE(waitUntil([&] { return probe.output().find("click 10 20") != std::string::npos; }));
}

TEST(Harness, InputTransparentWindowIsReported) {
  VirtualDisplay display;
  ProgramFolder folder;
  RunningProgram probe(folder, display, E2E_PROBE, {"ghost", "10", "10", "passthrough"});
  WindowInspector inspector(display);
  const auto window = waitForWindow(inspector, "ghost");
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->inputTransparent);
}

TEST(Harness, ProgramFolderPointsEverySwitchIntoPrivateFolders) {
  VirtualDisplay display;
  ProgramFolder folder;
  const auto env = folder.environment(display, "2026-12-15 09:59:58");
  EXPECT_EQ(env.value("DISPLAY").toStdString(), display.name());
  EXPECT_EQ(env.value("LANGYU_FAKE_NOW"), "2026-12-15 09:59:58");
  for (const char* name : {"LANGYU_REGISTRY_DIR", "LANGYU_SYSTEM_DIR", "LANGYU_SESSION_LOG", "LANGYU_LAUNCH_LOG",
                           "LANGYU_AUDIO_LOG"}) {
    // Compares with the parent of the root, so folders beside the root pass too. A variable that
    // is not set yields an empty string and fails.
    EXPECT_TRUE(env.value(name).startsWith(QString::fromStdString(folder.root().parent_path().string()))) << name;
  }
}

}  // namespace
