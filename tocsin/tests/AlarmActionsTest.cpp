/*
 * Feeds a table of fired alarms to startAlarm and compares the effects it asks for with an
 * expected list. The effects are recorded as strings instead of being carried out, so no session
 * ends and no program runs. Each row gets a fresh recorder, so a call from one row cannot show up
 * in another.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlarmActions.h"
#include "QtPrinters.h"
#include "testsupport/TempDir.h"

namespace langyu::tocsin {
namespace {

// Writes each effect as one string, a word and its argument, in call order. Comparing two vectors
// then checks which effects ran, in what order and with what argument.
class RecordedEffects final : public AlarmEffects {
 public:
  std::vector<std::string> calls;

  void showTip(const QString& text) override { calls.push_back("tip " + text.toStdString()); }
  void playMusic(const QString& path) override { calls.push_back("music " + path.toStdString()); }
  void startCountdown(AlarmAction action) override {
    calls.push_back("countdown " + std::to_string(static_cast<int>(action)));
  }
  void runProgram(const QString& path) override { calls.push_back("program " + path.toStdString()); }
  void runScreenSaver() override { calls.push_back("screen saver"); }
};

TEST(AlarmActions, EachCodeStartsItsAction) {
  langyu::testing::TempDir dir;
  const QString music = QString::fromStdString(dir.write("闹铃.mp3", "ID3"));
  const QString missing = QString::fromStdString(dir.file("gone.wav"));
  const QString folder = QString::fromStdString(dir.path().string());
  const std::string m = music.toStdString();

  struct Case {
    const char* name;
    FiredAlarm fired;
    std::vector<std::string> calls;
  };
  // The inner braces hold the slot, the action code, the optional tip and the optional path. An
  // empty tip still calls showTip, while std::nullopt makes no call. Codes outside 0 to 5, here 6
  // and -1, must start nothing even with a tip and music at hand.
  const Case cases[] = {
      {"reminder with tip and music", {1, 0, QStringLiteral("开会"), music}, {"tip 开会", "music " + m}},
      {"reminder, empty tip: an empty strip", {1, 0, QString(), music}, {"tip ", "music " + m}},
      {"reminder without a tip value: music only", {1, 0, std::nullopt, music}, {"music " + m}},
      {"reminder, music file missing", {2, 0, QStringLiteral("起床"), missing}, {"tip 起床"}},
      {"reminder, music path names a folder", {2, 0, QStringLiteral("起床"), folder}, {"tip 起床"}},
      {"reminder, empty path", {2, 0, QStringLiteral("起床"), QString()}, {"tip 起床"}},
      {"shut down", {3, 1, std::nullopt, std::nullopt}, {"countdown 1"}},
      {"log off", {3, 2, std::nullopt, std::nullopt}, {"countdown 2"}},
      {"restart", {3, 3, std::nullopt, std::nullopt}, {"countdown 3"}},
      {"program, even when missing", {1, 4, std::nullopt, missing}, {"program " + missing.toStdString()}},
      {"program without a path value", {1, 4, std::nullopt, std::nullopt}, {}},
      {"screen saver", {1, 5, std::nullopt, std::nullopt}, {"screen saver"}},
      {"unknown code", {1, 6, QStringLiteral("x"), music}, {}},
      {"negative code", {1, -1, QStringLiteral("x"), music}, {}},
  };
  for (const Case& c : cases) {
    RecordedEffects effects;
    startAlarm(c.fired, effects);
    // The row's name marks the failing case, and the loop goes on to the rest.
    EXPECT_EQ(effects.calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace langyu::tocsin
