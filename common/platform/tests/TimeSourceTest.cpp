#include <gtest/gtest.h>

#include "platform/TimeSource.h"

namespace langyu::platform {
namespace {

TEST(TimeSource, FakeNowTextMustBeExactlyADateAndTime) {
  EXPECT_EQ(parseFakeNow("2006-02-05 23:59:58"), QDateTime(QDate(2006, 2, 5), QTime(23, 59, 58)));
  EXPECT_EQ(parseFakeNow("2024-02-29 00:00:00"), QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
  for (const char* bad : {"", "2006-02-05", "2006-02-05T23:59:58", "2006-2-05 23:59:58", "2006-02-05 23:59:58 ",
                          "2023-02-29 00:00:00", "2006-02-05 24:00:00", "2006-13-01 00:00:00", "2006-02-05 23:5x:58"}) {
    EXPECT_FALSE(parseFakeNow(bad)) << bad;
  }
}

TEST(TimeSource, FakeClockStartsAtTheSwitchAtProcessStartAndRunsOn) {
  TestSwitches switches;
  switches.fakeNow = "2030-01-02 03:04:05";
  const auto clock = makeTimeSource(switches);
  const QDateTime start(QDate(2030, 1, 2), QTime(3, 4, 5));
  const QDateTime first = clock->now();
  // The process started moments ago: the fake clock is just past its start.
  EXPECT_GE(first, start);
  EXPECT_LT(first, start.addSecs(60));
  QDateTime later;
  do {
    later = clock->now();
  } while (later == first);
  EXPECT_GT(later, first);
}

// A fake time begins its seconds when the system clock does, so that what
// aims at second boundaries shows a fake second as precisely as a real one.
TEST(TimeSource, FakeSecondsTurnWithTheSystemClocksSeconds) {
  TestSwitches switches;
  switches.fakeNow = "2030-01-02 03:04:05";
  const auto fake = makeTimeSource(switches);
  const auto intoSecond = [](const QDateTime& t) { return ((t.toMSecsSinceEpoch() % 1000) + 1000) % 1000; };
  for (int sample = 0; sample < 50; ++sample) {
    // Read between two readings of the system clock, the fake clock is as far
    // into its second as the system clock was at some moment between them.
    const qint64 before = intoSecond(QDateTime::currentDateTime());
    const qint64 between = intoSecond(fake->now());
    const qint64 after = intoSecond(QDateTime::currentDateTime());
    const qint64 span = (after - before + 1000) % 1000;
    if (span > 500) continue;  // preempted for a long while; that sample says nothing
    EXPECT_LE((between - before + 1000) % 1000, span) << before << " " << between << " " << after;
  }
}

TEST(TimeSource, MillisecondsSinceTheEpochAreTheSameMomentAsTheLocalTime) {
  TestSwitches fake;
  fake.fakeNow = "2006-02-05 23:59:58";
  for (const TestSwitches& switches : {TestSwitches(), fake}) {
    const auto clock = makeTimeSource(switches);
    const qint64 before = clock->now().toMSecsSinceEpoch();
    const qint64 between = clock->nowMSecsSinceEpoch();
    const qint64 after = clock->now().toMSecsSinceEpoch();
    EXPECT_LE(before, between);
    EXPECT_LE(between, after);
    EXPECT_LT(after - before, 60'000);
  }
}

TEST(TimeSource, WithoutAValidSwitchTheSystemClockIsUsed) {
  for (const std::optional<std::string>& text : {std::optional<std::string>(), std::optional<std::string>("soon")}) {
    TestSwitches switches;
    switches.fakeNow = text;
    const QDateTime before = QDateTime::currentDateTime();
    const QDateTime now = makeTimeSource(switches)->now();
    EXPECT_GE(now, before);
    EXPECT_LE(now, QDateTime::currentDateTime());
  }
}

}  // namespace
}  // namespace langyu::platform
