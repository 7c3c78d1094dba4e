// Aiming the face ticks at the second boundaries, against a fake clock: the
// timer fires when it was armed for, or late by a given amount, and the clock
// may jump between two ticks.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "faces/SecondAim.h"

using langyu::faces::SecondAim;

namespace {

constexpr qint64 kNoon = 1'796'817'600'000;  // 2026-12-09 12:00:00 UTC, in ms since the epoch

qint64 secondOf(qint64 ms) { return ms >= 0 ? ms / 1000 : (ms - 999) / 1000; }
qint64 intoSecond(qint64 ms) { return ms - secondOf(ms) * 1000; }

struct Shown {
  int tick;
  qint64 at;  // the clock when the face showed it
  qint64 second() const { return secondOf(at); }
};

// Runs the timer from `start` for `ticks` ticks. `lateness(i)` is how late
// the timer fires for tick i (negative: early); `jump(i)` moves the clock
// just before tick i. Returns what the face showed. At every tick the face
// shows the second the clock reads: the display is always the time of its
// latest tick.
template <typename Late, typename Jump>
std::vector<Shown> run(qint64 start, int ticks, Late lateness, Jump jump) {
  SecondAim aim;
  std::vector<Shown> shown;
  qint64 clock = start;
  for (int i = 0; i < ticks; ++i) {
    clock += jump(i);
    const SecondAim::Tick tick = aim.tick(clock);
    if (tick.showsNewSecond) shown.push_back({i, clock});
    EXPECT_EQ(shown.back().second(), secondOf(clock)) << "tick " << i;
    EXPECT_GT(tick.nextTickInMs, 0);
    EXPECT_LE(tick.nextTickInMs, 1000 + SecondAim::kPastBoundaryMs);
    clock += tick.nextTickInMs + lateness(i + 1);
  }
  return shown;
}

// From `from` on, every second appears once, in order, within `window` ms of
// its start.
void expectEverySecondOnceOnTime(const std::vector<Shown>& shown, qint64 window, size_t from = 1) {
  for (size_t i = std::max<size_t>(from, 1); i < shown.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "shown " << i);
    EXPECT_EQ(shown[i].second(), shown[i - 1].second() + 1);
    EXPECT_LE(intoSecond(shown[i].at), window);
  }
}

constexpr auto kOnTime = [](int) { return qint64(0); };
constexpr auto kNoJump = [](int) { return qint64(0); };

TEST(SecondAim, WhateverTheStartingPhaseTheTicksLandJustPastEachBoundary) {
  for (qint64 phase : {0, 1, 437, 998, 999}) {
    SCOPED_TRACE(phase);
    const auto shown = run(kNoon + phase, 120, kOnTime, kNoJump);
    ASSERT_EQ(shown.size(), 120u);  // each tick shows a new second: none wasted, none twice
    EXPECT_EQ(shown.front().at, kNoon + phase);  // the first tick shows its reading at once
    expectEverySecondOnceOnTime(shown, SecondAim::kPastBoundaryMs);
  }
}

TEST(SecondAim, ATimerThatFiresEarlyOrLateNeitherRepeatsNorSkipsASecond) {
  // Late by up to a busy tenth of a second, and early by a fraction: an
  // early tick reads the old second and only aims again.
  const qint64 lateness[] = {0, 3, 17, 1, 96, 0, -3, 40, 0, -1};
  const auto shown = run(kNoon + 250, 200, [&](int i) { return lateness[i % 10]; }, kNoJump);
  expectEverySecondOnceOnTime(shown, SecondAim::kPastBoundaryMs + 96);
  EXPECT_GT(shown.size(), 150u);
}

TEST(SecondAim, OneLateTickDoesNotShiftTheTicksAfterIt) {
  // Tick 5 comes 640 ms late: it shows its second late, the next one is on
  // the boundary again.
  const auto shown = run(kNoon + 10, 12, [](int i) { return i == 5 ? qint64(640) : 0; }, kNoJump);
  ASSERT_EQ(shown.size(), 12u);
  EXPECT_EQ(intoSecond(shown[5].at), SecondAim::kPastBoundaryMs + 640);
  expectEverySecondOnceOnTime(shown, SecondAim::kPastBoundaryMs, 6);
}

TEST(SecondAim, AfterAJumpOfTheClockTheTicksFindTheBoundaryAgainAtOnce) {
  struct Case {
    const char* what;
    qint64 jump;
  };
  const Case cases[] = {
      {"time sync forward by a fraction", 437},
      {"time sync back by a fraction", -437},
      {"back by a millisecond", -1},
      {"back by a whole second", -1000},
      {"forward by an hour and a bit", 3'600'123},
      {"back by a day and a bit", -86'400'250},
      {"resume after eight hours of sleep", 8 * 3'600'000 + 777},
  };
  constexpr int kJumpAt = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto shown = run(kNoon + 300, 30, kOnTime, [&](int i) { return i == kJumpAt ? c.jump : 0; });
    // The ticks after the jump tick land on the boundaries of the new time,
    // one second each.
    size_t firstAfter = 0;
    while (firstAfter < shown.size() && shown[firstAfter].tick <= kJumpAt) ++firstAfter;
    ASSERT_LT(firstAfter, shown.size());
    EXPECT_LE(shown[firstAfter].tick, kJumpAt + 2);
    EXPECT_EQ(intoSecond(shown[firstAfter].at), SecondAim::kPastBoundaryMs);
    expectEverySecondOnceOnTime(shown, SecondAim::kPastBoundaryMs, firstAfter + 1);
  }
}

TEST(SecondAim, ATickThatReadsTheSecondOnShowOnlyAimsAgain) {
  struct Case {
    qint64 shownAt;
    qint64 readAt;
    bool showsNewSecond;
    qint64 nextTickInMs;
  };
  const Case cases[] = {
      {kNoon + 2, kNoon + 999, false, 1 + SecondAim::kPastBoundaryMs},    // fired a hair early
      {kNoon + 2, kNoon + 1000, true, 1000 + SecondAim::kPastBoundaryMs},  // on the boundary
      {kNoon + 2, kNoon + 2, false, 998 + SecondAim::kPastBoundaryMs},    // a clock that stands still
      {kNoon + 2, kNoon - 1, true, 1 + SecondAim::kPastBoundaryMs},       // set back past the boundary
      {-3'000, -2'001, false, 1 + SecondAim::kPastBoundaryMs},            // before the epoch: 1969
      {-3'000, -1'999, true, 999 + SecondAim::kPastBoundaryMs},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.shownAt << " then " << c.readAt);
    SecondAim aim;
    ASSERT_TRUE(aim.tick(c.shownAt).showsNewSecond);
    const SecondAim::Tick tick = aim.tick(c.readAt);
    EXPECT_EQ(tick.showsNewSecond, c.showsNewSecond);
    EXPECT_EQ(tick.nextTickInMs, c.nextTickInMs);
  }
}

TEST(SecondAim, AfterForgettingTheNextTickShowsEvenTheSameSecond) {
  SecondAim aim;
  aim.tick(kNoon + 5);
  aim.forget();
  EXPECT_TRUE(aim.tick(kNoon + 6).showsNewSecond);
}

}  // namespace
