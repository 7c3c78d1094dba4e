// The restart clock's minute: the local minute, with the local time asked
// only when the minute may have turned.
#include <gtest/gtest.h>

#include <QTimeZone>

#include <cctype>
#include <string>
#include <vector>

#include "shell/MinuteClock.h"

namespace langyu::frostfall {
namespace {

class SteppedTime final : public platform::TimeSource {
 public:
  QDateTime now() const override {
    ++localLookups;
    return QDateTime::fromMSecsSinceEpoch(ms, zone);
  }
  qint64 nowMSecsSinceEpoch() const override { return ms; }

  QTimeZone zone;
  qint64 ms = 0;
  mutable int localLookups = 0;
};

struct Tick {
  qint64 ms;
  int minute;
  int lookups;  // local times asked so far
};

struct ZoneCase {
  const char* zone;
  std::vector<Tick> ticks;
};

class MinuteClockZones : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(MinuteClockZones, FollowTheLocalMinuteAndAskForItOncePerMinute) {
  SteppedTime time;
  time.zone = QTimeZone(GetParam().zone);
  ASSERT_TRUE(time.zone.isValid());
  MinuteClock clock(time);
  for (const Tick& tick : GetParam().ticks) {
    time.ms = tick.ms;
    EXPECT_EQ(clock.minute(), tick.minute) << tick.ms;
    EXPECT_EQ(time.localLookups, tick.lookups) << tick.ms;
  }
}

// 1 700 000 000 000 ms is 2023-11-14 22:13:20 UTC.
constexpr qint64 kStart = 1'700'000'000'000;
constexpr qint64 kNextMinute = kStart + 40'000;  // 22:14:00 UTC

INSTANTIATE_TEST_SUITE_P(
    Table, MinuteClockZones,
    ::testing::Values(
        ZoneCase{"UTC",
                 {{kStart, 13, 1}, {kStart + 15, 13, 1}, {kNextMinute - 1, 13, 1}, {kNextMinute, 14, 2},
                  {kNextMinute + 59'999, 14, 2}, {kNextMinute + 60'000, 15, 3}}},
        ZoneCase{"Asia/Kathmandu",  // UTC+05:45
                 {{kStart, 58, 1}, {kNextMinute - 1, 58, 1}, {kNextMinute, 59, 2}, {kNextMinute + 60'000, 0, 3}}},
        // The clock set back by an hour: the same minute again, asked again.
        ZoneCase{"Asia/Shanghai",
                 {{kStart, 13, 1}, {kStart - 3'600'000, 13, 2}, {kStart - 3'600'000 + 40'000, 14, 3}}},
        ZoneCase{"UTC", {{-1, 59, 1}, {-60'000, 59, 1}, {-60'001, 58, 2}, {0, 0, 3}}}),
    [](const auto& info) {
      std::string name = info.param.zone;
      for (char& c : name) c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
      return name + "_" + std::to_string(info.index);
    });

}  // namespace
}  // namespace langyu::frostfall
