// When input ends the show: sequences of key and mouse messages at given
// moments, and whether (and at which message) the window closes.
#include <gtest/gtest.h>

#include "app/ExitLogic.h"

namespace langyu::lumora {
namespace {

using std::chrono::milliseconds;

enum class Kind { Move, Down, Key, Rearm };
struct Step {
  int at;  // ms after the start
  Kind kind;
};
struct Case {
  const char* name;
  ExitRules rules;
  std::vector<Step> steps;
  int closesAtStep;  // -1: the window stays
};

// Mouse movements every `every` ms from `from` to `to` (inclusive).
std::vector<Step> moving(int from, int to, int every) {
  std::vector<Step> steps;
  for (int t = from; t <= to; t += every) steps.push_back({t, Kind::Move});
  return steps;
}

std::vector<Step> operator+(std::vector<Step> a, const std::vector<Step>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Runs the steps; the index of the step that closed the window, or -1.
int run(const Case& c) {
  ExitLogic logic(c.rules);
  for (std::size_t i = 0; i < c.steps.size(); ++i) {
    const Step& s = c.steps[i];
    const milliseconds now(s.at);
    bool closes = false;
    switch (s.kind) {
      case Kind::Move: closes = logic.mouse(ExitLogic::Mouse::Move, now); break;
      case Kind::Down: closes = logic.mouse(ExitLogic::Mouse::Down, now); break;
      case Kind::Key: closes = logic.key(now); break;
      case Kind::Rearm:
        logic.advance(now);
        logic.rearm();
        break;
    }
    if (closes) return static_cast<int>(i);
  }
  return -1;
}

TEST(LumoraExitLogic, KeysCloseAtOnceAndOnlySustainedMouseInputCloses) {
  const ExitRules saver = ExitRules::screenSaver();
  const ExitRules preview = ExitRules::preview();
  const std::vector<Case> cases = {
      {"a key at once", saver, {{0, Kind::Key}}, 0},
      {"a key after one movement", saver, {{0, Kind::Move}, {100, Kind::Key}}, 1},
      {"one movement", saver, {{0, Kind::Move}}, -1},
      {"one click", saver, {{0, Kind::Down}}, -1},
      {"a burst shorter than half a second", saver, moving(0, 450, 10), -1},
      {"a second of movement", saver, moving(0, 1000, 50), 11},
      // The movement at 500 ms installs the filter; the next one closes.
      {"movement on past the first half second", saver, moving(0, 600, 100), 6},
      {"a second movement after the marker came back starts over", saver,
       {{0, Kind::Move}, {900, Kind::Move}, {1300, Kind::Move}}, -1},
      {"the new arming ends like the first", saver, {{0, Kind::Move}, {900, Kind::Move}, {1450, Kind::Move},
       {1460, Kind::Move}}, 3},
      // The filter stays installed: any later movement closes, however late.
      {"the filter waits for the next movement", saver, {{0, Kind::Move}, {600, Kind::Move}, {60000, Kind::Move}},
       2},
      // The filter passes clicks to the window, which arms again.
      {"clicks do not pass the filter", saver, {{0, Kind::Down}, {600, Kind::Down}, {700, Kind::Down},
       {5000, Kind::Down}}, -1},
      {"a movement after filtered clicks closes", saver, {{0, Kind::Down}, {600, Kind::Down}, {5000, Kind::Move}}, 2},
      // The preview closes at the second event, in the longer window of 0.5 to 1.3 s.
      {"preview: one movement", preview, {{0, Kind::Move}}, -1},
      {"preview: a movement at 0.6 s", preview, {{0, Kind::Move}, {600, Kind::Move}}, 1},
      {"preview: a movement at 1.2 s", preview, {{0, Kind::Move}, {1200, Kind::Move}}, 1},
      {"preview: a click at 1 s", preview, {{0, Kind::Move}, {1000, Kind::Down}}, 1},
      {"preview: a movement at 1.4 s", preview, {{0, Kind::Move}, {1400, Kind::Move}}, -1},
      {"saver: a movement at 1 s", saver, {{0, Kind::Move}, {1000, Kind::Move}}, -1},
      {"preview: reopened, the marker is back and the timers off", preview,
       {{0, Kind::Move}, {600, Kind::Rearm}, {700, Kind::Move}, {1100, Kind::Move}}, -1},
      {"preview: reopened and moved for a while", preview,
       std::vector<Step>{{0, Kind::Move}, {600, Kind::Rearm}} + moving(700, 1300, 100), 7},
  };
  for (const Case& c : cases) EXPECT_EQ(run(c), c.closesAtStep) << c.name;
}

TEST(LumoraExitLogic, EnablingARunningTimerKeepsItsCount) {
  ExitLogic logic(ExitRules::screenSaver());
  logic.mouse(ExitLogic::Mouse::Move, milliseconds(0));
  logic.mouse(ExitLogic::Mouse::Move, milliseconds(300));
  EXPECT_EQ(logic.nextDue(), milliseconds(500));
  logic.advance(milliseconds(500));
  EXPECT_TRUE(logic.markerEmpty());
  EXPECT_EQ(logic.nextDue(), milliseconds(800));
  logic.advance(milliseconds(800));
  EXPECT_FALSE(logic.markerEmpty());
  EXPECT_EQ(logic.nextDue(), std::nullopt);
  EXPECT_FALSE(logic.filterInstalled());
}

}  // namespace
}  // namespace langyu::lumora
