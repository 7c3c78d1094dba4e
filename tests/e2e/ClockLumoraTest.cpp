// Clock's "Lumora...": the first use writes the Lumora.scr it carries into the
// private Windows folder, opens the screen saver settings (L10) and shows the
// first-setup message; the second use opens Lumora's own settings (L13), and
// the installed copy shows its settings window whole (bare and under a
// window manager).
// Screenshots: clock-lumora-first-<display kind>, clock-lumora-second-<display kind>.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <memory>

#include "ClockOnDesktop.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/TempDir.h"

using langyu::clock::CIniFile;
using langyu::testing::TempDir;
namespace saveini = langyu::clock::saveini;
using namespace langyu::e2e;

namespace {

class ClockLumora : public ::testing::TestWithParam<DisplayKind>, protected ClockOnDesktop {
 protected:
  ClockLumora() : ClockOnDesktop(optionsFor(GetParam())) { placeFace(1, kFaceAt); }

  bool shown(const std::string& title) {
    return waitUntil([&] {
      const auto windows = inspector_.windows();
      return std::any_of(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.title == title && w.mapped; });
    });
  }

  // "Lumora..." from the face's menu: nine items up from its end.
  void chooseLumora() {
    ASSERT_TRUE(openFaceMenu());
    for (int i = 0; i < 9; ++i) desktop_.key("Up");
    desktop_.key("Return");
  }

  bool launched(const std::string& a, const std::string& b = {}) {
    return waitUntil([&] {
      const auto lines = ProgramFolder::lines(folder_.launchLog());
      return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find("launch ") != std::string::npos && l.find(a) != std::string::npos && l.find(b) != std::string::npos;
      });
    });
  }
};

TEST_P(ClockLumora, FirstUseInstallsAndTellsSecondUseOpensLumorasSettings) {
  const std::filesystem::path installed = folder_.systemDir() / "Lumora.scr";
  ASSERT_FALSE(std::filesystem::exists(installed));
  // A screen saver settings program that does nothing, so no "cannot find" message comes in between.
  const std::filesystem::path bin = folder_.root().parent_path() / "bin";
  std::filesystem::create_directories(bin);
  std::ofstream(bin / "xscreensaver-settings") << "#!/bin/sh\nexit 0\n";
  std::filesystem::permissions(bin / "xscreensaver-settings", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
  ::setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  RunningProgram clock(folder_, display_, "Clock", QStringList{}, "2026-12-15 10:08:30");
  ::setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(shown("图形时钟")) << clock.output();

  chooseLumora();
  ASSERT_TRUE(shown("Lumora首次设置")) << clock.output();
  desktop_.screenshot("clock-lumora-first-" + nameOf(GetParam()));
  // The carried program, byte for byte, and runnable.
  ASSERT_TRUE(std::filesystem::exists(installed));
  EXPECT_TRUE(TempDir::read(installed.string()) == TempDir::read(folder_.file("Lumora.scr").string()));
  EXPECT_NE(std::filesystem::status(installed).permissions() & std::filesystem::perms::owner_exec,
            std::filesystem::perms::none);
  // L10, the screen saver settings, as the launch table maps them here.
  EXPECT_TRUE(launched("xscreensaver-settings")) << clock.output();
  EXPECT_FALSE(launched(installed.string())) << clock.output();
  ASSERT_TRUE(waitUntil([&] {
    const auto box = inspector_.findMapped("Lumora首次设置");
    return box && inspector_.hasKeyboardFocus(box->id);
  }));
  desktop_.key("Return");  // "确定"
  ASSERT_TRUE(waitUntil([&] {
    const auto w = inspector_.findByTitle("Lumora首次设置");
    return !w || !w->mapped;
  }));

  chooseLumora();
  EXPECT_TRUE(launched(installed.string(), "/c"))
      << clock.output() << ::testing::PrintToString(ProgramFolder::lines(folder_.launchLog()));
  // The installed copy stands alone in the Windows folder and opens its settings.
  ASSERT_TRUE(shown("设置：")) << clock.output();
  EXPECT_EQ(inspector_.findByTitle("设置：")->geometry.size(), QSize(545, 452));
  desktop_.screenshot("clock-lumora-second-" + nameOf(GetParam()));
  EXPECT_EQ(inspector_.findByTitle("Lumora首次设置"), std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Displays, ClockLumora, kEveryDisplayKind, displayKindName);

}  // namespace
