/*
 * Tests the stopwatch's logic without a window: splitting seconds into digits, writing them as
 * text, and the states the buttons lead through. A clock moved by hand supplies the time, and
 * tables list the actions and ticks with the display expected after each. Rows build on one
 * another, since one Stopwatch lives through the whole table.
 */
#include <gtest/gtest.h>

#include "utilities/Stopwatch.h"

using namespace langyu::clock;

namespace {

TEST(StopwatchDisplay, SplitsSinglePrecisionSecondsIntoMinutesSecondsAndHundredths) {
  struct Case {
    float elapsed;
    StopwatchDigits shown;
  };
  // For 65.25 the split gives 1 minute, 5 seconds and 25 hundredths. In the last row 123456.8 is
  // 2057 minutes (123420 s) and 36.8 s, hence 80 hundredths.
  const Case cases[] = {
      {0.0f, {0, 0, 0}},
      {0.00005f, {0, 0, 0}},  // written with an exponent: no second, no hundredth
      {0.05f, {0, 0, 5}},
      {5.3f, {0, 5, 30}},     // one digit after the point counts as tens
      {12.0f, {0, 12, 0}},    // no point at all
      {59.99f, {0, 59, 99}},
      {65.25f, {1, 5, 25}},
      {3599.99f, {59, 59, 99}},
      {6000.0f, {100, 0, 0}},
      {86399.99f, {1439, 59, 99}},  // seven digits still hold the hundredths
      {92400.5f, {1540, 0, 50}},    // past a day: the minutes go on
      {123456.78f, {2057, 36, 80}}, // seven significant digits: 123456.8
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.elapsed);
    EXPECT_EQ(stopwatchDigits(c.elapsed), c.shown);
  }
}

TEST(StopwatchDisplay, WritesAtLeastTwoDigits) {
  EXPECT_EQ(twoOrMoreDigits(0), "00");
  EXPECT_EQ(twoOrMoreDigits(5), "05");
  EXPECT_EQ(twoOrMoreDigits(59), "59");
  // Two digits are a minimum, not a limit: minutes from 100 on are shown whole.
  EXPECT_EQ(twoOrMoreDigits(100), "100");
}

// A steady clock the test moves by hand.
struct ManualClock {
  // Starts away from zero, so the expected times come out only if the watch measures from its own
  // start.
  std::int64_t ms = 1'000'000;
  Stopwatch::SteadyClock function() {
    // The function refers to this object, which must therefore outlive the Stopwatch and stay
    // where it is; later changes to ms are seen at the next call.
    return [this] { return ms; };
  }
};

TEST(Stopwatch, FollowsTheButtonTableThroughAMeasurement) {
  ManualClock clock;
  Stopwatch watch(clock.function());
  enum Action { None, StartMeasurement, Stop, Resume, Reset };
  struct Step {
    const char* what;
    std::int64_t atMs;  // steady clock when the action happens
    Action action;
    bool tick;  // a tick after the action
    StopwatchButtons buttons;
    bool timerOn;
    const char* shown;  // minutes:seconds:hundredths
  };
  // 复位 clears the display but not the start time, so the tick at 8500 shows 8.50 s again. 开始计时 at
  // 9000 does move the start: the old text stays until the tick at 74250, which shows 74250 - 9000
  // = 65250 ms as 01:05:25.
  const Step steps[] = {
      {"loaded", 0, None, false, {true, false, false, false}, false, "00:00:00"},
      {"开始计时", 0, StartMeasurement, false, {false, true, true, false}, true, "00:00:00"},
      {"tick after 3 s", 3000, None, true, {false, true, true, false}, true, "00:03:00"},
      {"停止", 3000, Stop, false, {false, true, true, true}, false, "00:03:00"},
      {"开始 5 s later: the stopped time counts", 8000, Resume, true, {false, true, true, true}, true, "00:08:00"},
      {"复位 while running", 8000, Reset, false, {true, false, true, true}, true, "00:00:00"},
      {"next tick: the running time again", 8500, None, true, {true, false, true, true}, true, "00:08:50"},
      {"开始计时 starts anew", 9000, StartMeasurement, false, {false, true, true, false}, true, "00:08:50"},
      {"tick", 74250, None, true, {false, true, true, false}, true, "01:05:25"},
      {"停止, 复位 with the timer off", 74250, Stop, false, {false, true, true, true}, false, "01:05:25"},
      {"复位", 74250, Reset, false, {true, false, true, true}, false, "00:00:00"},
  };
  const std::int64_t origin = clock.ms;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Each time is counted from the origin, not from the step before.
    clock.ms = origin + step.atMs;
    switch (step.action) {
      case None: break;
      case StartMeasurement: watch.startMeasurement(); break;
      case Stop: watch.stop(); break;
      case Resume: watch.resume(); break;
      case Reset: watch.reset(); break;
    }
    if (step.tick) watch.tick();
    // Checked after every step, with or without a tick, so a button's effect shows before time is
    // read again.
    EXPECT_EQ(watch.buttons(), step.buttons);
    EXPECT_EQ(watch.timerOn(), step.timerOn);
    EXPECT_EQ(watch.minutesText() + ":" + watch.secondsText() + ":" + watch.hundredthsText(), step.shown);
  }
}

TEST(Stopwatch, RewritesSecondsAndMinutesOnlyWhenTheyChange) {
  ManualClock clock;
  Stopwatch watch(clock.function());
  watch.startMeasurement();
  const std::int64_t origin = clock.ms;
  struct Tick {
    std::int64_t atMs;
    const char* hundredths;
    // An empty optional means that the tick leaves that label alone; the hundredths are written on
    // every tick.
    std::optional<QString> seconds, minutes;
  };
  // At 60000 the seconds go from 59 to 00 and the minutes from 00 to 01, so both are written. At
  // 6000000 the seconds are 00 as before, and only the minutes change, to 100.
  const Tick ticks[] = {
      {10, "01", {}, {}},
      {990, "99", {}, {}},
      {1000, "00", "01", {}},
      {1010, "01", {}, {}},
      {59990, "99", "59", {}},
      {60000, "00", "00", "01"},
      {6000000, "00", {}, "100"},
  };
  for (const Tick& t : ticks) {
    SCOPED_TRACE(t.atMs);
    clock.ms = origin + t.atMs;
    const StopwatchWrites writes = watch.tick();
    EXPECT_EQ(writes.hundredths, t.hundredths);
    EXPECT_EQ(writes.seconds, t.seconds);
    EXPECT_EQ(writes.minutes, t.minutes);
  }
  // After 复位 the labels show 00 again: the next tick writes what differs from that.
  watch.reset();
  clock.ms = origin + 6000000 + 5000;
  const StopwatchWrites afterReset = watch.tick();
  EXPECT_EQ(afterReset.seconds, QString("05"));
  // The tick before the reset wrote 100 as well. It is written again because the comparison is
  // with the 00 now on the label, not with the last tick's value.
  EXPECT_EQ(afterReset.minutes, QString("100"));
}

}  // namespace
