#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/AlarmActions.h"
#include "core/tests/QtPrinters.h"
#include "core/tests/RecordedEffects.h"
#include "testsupport/TempDir.h"

namespace langyu::tocsin {
namespace {

using testing::RecordedEffects;

const QDate kToday(2026, 12, 15);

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
  const Case cases[] = {
      {"reminder with tip and music", {1, 0, QStringLiteral("开会"), music, std::nullopt}, {"tip 开会", "music " + m}},
      {"reminder, empty tip: an empty strip", {1, 0, QString(), music, std::nullopt}, {"tip ", "music " + m}},
      {"reminder without a tip value: music only", {1, 0, std::nullopt, music, std::nullopt}, {"music " + m}},
      {"reminder, music file missing", {2, 0, QStringLiteral("起床"), missing, std::nullopt}, {"tip 起床"}},
      {"reminder, music path names a folder", {2, 0, QStringLiteral("起床"), folder, std::nullopt}, {"tip 起床"}},
      {"reminder, empty path", {2, 0, QStringLiteral("起床"), QString(), std::nullopt}, {"tip 起床"}},
      {"shut down", {3, 1, std::nullopt, std::nullopt, std::nullopt}, {"countdown 1"}},
      {"log off", {3, 2, std::nullopt, std::nullopt, std::nullopt}, {"countdown 2"}},
      {"restart", {3, 3, std::nullopt, std::nullopt, std::nullopt}, {"countdown 3"}},
      {"program, even when missing", {1, 4, std::nullopt, missing, std::nullopt}, {"program " + missing.toStdString()}},
      {"program without a path value", {1, 4, std::nullopt, std::nullopt, std::nullopt}, {}},
      {"screen saver", {1, 5, std::nullopt, std::nullopt, std::nullopt}, {"screen saver"}},
      {"unknown code", {1, 6, QStringLiteral("x"), music, std::nullopt}, {}},
      {"negative code", {1, -1, QStringLiteral("x"), music, std::nullopt}, {}},
  };
  for (const Case& c : cases) {
    RecordedEffects effects;
    startAlarm(c.fired, effects, kToday);
    EXPECT_EQ(effects.calls, c.calls) << c.name;
  }
}

// A late slot is told, never carried out: a reminder still shows and plays,
// with the minute it was due; the others are only named. Another day's
// minute carries its date.
TEST(AlarmActions, ALateSlotIsToldAndNeverCarriedOut) {
  langyu::testing::TempDir dir;
  const QString music = QString::fromStdString(dir.write("闹铃.mp3", "ID3"));
  const std::string m = music.toStdString();
  const QDateTime nineFive(kToday, QTime(9, 5), Qt::LocalTime);
  const QDateTime yesterday(kToday.addDays(-1), QTime(23, 30), Qt::LocalTime);

  struct Case {
    const char* name;
    FiredAlarm fired;
    std::vector<std::string> calls;
  };
  const Case cases[] = {
      {"reminder", {1, 0, QStringLiteral("开会"), music, nineFive}, {"tip 错过的闹铃 9:05：开会", "music " + m}},
      {"reminder without a tip still shows", {1, 0, std::nullopt, std::nullopt, nineFive}, {"tip 错过的闹铃 9:05"}},
      {"reminder of yesterday", {1, 0, QStringLiteral("开会"), std::nullopt, yesterday},
       {"tip 错过的闹铃 2026/12/14 23:30：开会"}},
      {"shut down", {2, 1, std::nullopt, std::nullopt, yesterday},
       {"told 错过的闹铃 2026/12/14 23:30：自动关机，没有执行！"}},
      {"log off", {2, 2, std::nullopt, std::nullopt, nineFive}, {"told 错过的闹铃 9:05：自动注销，没有执行！"}},
      {"restart", {2, 3, std::nullopt, std::nullopt, nineFive}, {"told 错过的闹铃 9:05：自动重启，没有执行！"}},
      {"program", {3, 4, std::nullopt, music, nineFive}, {"told 错过的闹铃 9:05：运行程序，没有执行！"}},
      {"screen saver", {3, 5, std::nullopt, std::nullopt, nineFive}, {"told 错过的闹铃 9:05：运行屏保，没有执行！"}},
      {"unknown code", {3, 7, std::nullopt, std::nullopt, nineFive}, {}},
  };
  for (const Case& c : cases) {
    RecordedEffects effects;
    startAlarm(c.fired, effects, kToday);
    EXPECT_EQ(effects.calls, c.calls) << c.name;
  }
}

}  // namespace
}  // namespace langyu::tocsin
