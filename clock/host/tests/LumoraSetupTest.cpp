// "Lumora...": configure an installed Lumora.scr, or install the carried one,
// open the screen saver settings and tell the user what to do next.

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "host/LumoraSetup.h"
#include "testsupport/TempDir.h"

using namespace langyu::clock;
using langyu::testing::TempDir;

namespace {

// Launches and messages share one list, so a test can check their order as well as their number.
struct Recorded {
  std::vector<std::string> steps;  // in order: "L10", "L13", "message <title>: <text>"
};

// Both callbacks hold the log by reference, so it must outlive the returned actions. The message
// callback receives the text first but records the title first.
LumoraSetupActions recordingActions(Recorded& log) {
  return {[&log](Launch id) { log.steps.push_back("L" + std::to_string(static_cast<int>(id))); },
          [&log](const QString& text, const QString& title) {
            log.steps.push_back("message " + title.toStdString() + ": " + text.toStdString());
          }};
}

// Every byte value, with line ends and zeros, so any text-mode or
// stop-at-zero copy shows.
std::string programBytes() {
  // The literal is split after \x7f because a hex escape takes in every hex digit that follows,
  // and E is one.
  std::string bytes = "\x7f" "ELF\r\n\0\r\x1a";
  // Since 7 is odd, b * 7 passes through all 256 values once in each round, and round shifts the
  // start: 0, 7, 14, then 1, 8, 15. This adds 300 * 256 = 76800 bytes.
  for (int round = 0; round < 300; ++round)
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>((b * 7 + round) & 0xff));
  return bytes;
}

// Written in the form recordingActions records. Steps are compared whole, so a change to the
// wording of the message must be made here too.
const std::string kMessage = "message Lumora首次设置: 请在显示属性『屏幕保护程序』内选择『Lumora』!下次运时不再提示,请再运行『Lumora设置』";

class LumoraSetup : public ::testing::Test {
 protected:
  // The Windows folder starts without a Lumora.scr, so each test begins as a first use.
  LumoraSetup() {
    std::filesystem::create_directories(dir_.path() / "windows");
    carried_ = QString::fromStdString(dir_.write("carried.scr", programBytes()));
  }
  QString windows() const { return QString::fromStdString(dir_.file("windows")); }
  std::string installed() const { return dir_.file("windows/Lumora.scr"); }

  TempDir dir_;
  QString carried_;
  Recorded log_;
};

TEST_F(LumoraSetup, FirstUseWritesTheCarriedProgramThenOpensScreenSaverSettingsThenTells) {
  installOrConfigureLumora(windows(), carried_, recordingActions(log_));

  EXPECT_EQ(log_.steps, (std::vector<std::string>{"L10", kMessage}));
  EXPECT_EQ(TempDir::read(installed()), programBytes());
  const auto perms = std::filesystem::status(installed()).permissions();
  EXPECT_NE(perms & std::filesystem::perms::owner_exec, std::filesystem::perms::none);
  EXPECT_NE(perms & std::filesystem::perms::others_exec, std::filesystem::perms::none);
}

TEST_F(LumoraSetup, SecondUseOnlyOpensLumorasSettingsAndLeavesTheFileAlone) {
  installOrConfigureLumora(windows(), carried_, recordingActions(log_));
  // The installed file gets a different content, so a second install would show even though it
  // would otherwise write identical bytes.
  dir_.write("windows/Lumora.scr", "the user's own copy");
  log_.steps.clear();

  installOrConfigureLumora(windows(), carried_, recordingActions(log_));

  EXPECT_EQ(log_.steps, std::vector<std::string>{"L13"});
  EXPECT_EQ(TempDir::read(installed()), "the user's own copy");
}

TEST_F(LumoraSetup, FailedWriteStillOpensTheSettingsAndTellsAndTheNextUseTriesAgain) {
  // dir_.write returns the path of the file it makes, so building the table also creates the plain
  // file that stands where a folder is expected.
  const struct {
    const char* why;
    std::string windowsFolder;
    bool carriedExists;
    std::string blamed;  // the file the copy's failure names
  } cases[] = {
      {"missing Windows folder", dir_.file("no-such-folder"), true, dir_.file("no-such-folder/Lumora.scr")},
      {"Windows folder is a file", dir_.write("plain-file", "x"), true, dir_.file("plain-file/Lumora.scr")},
      {"nothing carried", dir_.file("windows"), false, dir_.file("not-carried.scr")},
  };
  for (const auto& c : cases) {
    Recorded log;
    const QString carried = c.carriedExists ? carried_ : QString::fromStdString(dir_.file("not-carried.scr"));
    // The copy is first tried directly, because installOrConfigureLumora shows the user the same
    // steps whether it worked or not; only this result carries the reason.
    const auto copied = saveFileFromRes(carried, QString::fromStdString(c.windowsFolder + "/Lumora.scr"));
    ASSERT_FALSE(copied) << c.why;
    EXPECT_NE(copied.failure().reason().find(c.blamed), std::string::npos) << c.why << ": " << copied.failure().reason();
    installOrConfigureLumora(QString::fromStdString(c.windowsFolder), carried, recordingActions(log));
    EXPECT_EQ(log.steps, (std::vector<std::string>{"L10", kMessage})) << c.why;
    // A partial file left behind would count as installed, and the next use would open its
    // settings (L13) instead of installing. Below a plain file, exists() answers false and does
    // not throw.
    EXPECT_FALSE(std::filesystem::exists(c.windowsFolder + "/Lumora.scr")) << c.why;
  }
  // Nothing was written, so the next use installs.
  Recorded again;
  installOrConfigureLumora(windows(), carried_, recordingActions(again));
  EXPECT_EQ(again.steps, (std::vector<std::string>{"L10", kMessage}));
  EXPECT_EQ(TempDir::read(installed()), programBytes());
}

}  // namespace
