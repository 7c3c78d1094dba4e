// Whole days of the program's clockwork on a clock the test sets: what its
// check timers fire, tell or leave, with no window of the program made.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMetaObject>

#include <array>
#include <string>
#include <vector>

#include "core/AlarmClockwork.h"
#include "core/tests/RecordedEffects.h"
#include "core/tests/SetClock.h"
#include "core/tests/StoreFixture.h"

namespace langyu::tocsin {
namespace {

using testing::at;

// What happens at a step of a day.
enum class Event {
  DeskIconActivated,  // armSetSlots()
  Tick1,              // Timer1, Timer2 or Timer3 runs out
  Tick2,
  Tick3,
  Woke,               // the machine woke or its clock was set: tellMissedAlarms()
  Disabled2,          // the editor's 停用 deleted slot 2 and disarmed it
};

struct Step {
  QDateTime now;
  Event event;
  std::vector<std::string> started;  // the effects of this step
  std::array<bool, kSlotCount> running;  // Timer1 … Timer3 after it
};

struct Slot {
  int slot;
  const char* date;
  const char* time;
  std::int32_t action;
  const char* tip;
};

class AlarmClockworkTest : public ::testing::Test, public testing::StoreFixture {
 protected:
  void save(const Slot& s) {
    ASSERT_TRUE(store.save(s.slot, {QString::fromUtf8(s.date), QString::fromUtf8(s.time), s.action,
                                    QString::fromUtf8(s.tip), QString()},
                           false)
                    .ok());
  }

  // A timer's tick as its interval's end gives it: only a running timer ticks.
  void tick(int slot) {
    QTimer* timer = clockwork.timer(slot);
    ASSERT_TRUE(timer && timer->isActive()) << "Timer" << slot << " does not run";
    QMetaObject::invokeMethod(timer, "timeout");
  }

  void run(const std::vector<Slot>& stored, const std::vector<Step>& day) {
    for (const Slot& s : stored) save(s);
    for (const Step& step : day) {
      const std::string name = step.now.toString(Qt::ISODate).toStdString();
      clock.set(step.now);
      effects.calls.clear();
      switch (step.event) {
        case Event::DeskIconActivated:
          clockwork.armSetSlots();
          break;
        case Event::Tick1:
        case Event::Tick2:
        case Event::Tick3:
          tick(static_cast<int>(step.event) - static_cast<int>(Event::Tick1) + 1);
          break;
        case Event::Woke:
          clockwork.tellMissedAlarms();
          break;
        case Event::Disabled2:
          ASSERT_TRUE(store.disable(2)) << name;
          clockwork.disarm(2);
          break;
      }
      EXPECT_EQ(effects.calls, step.started) << name;
      for (int slot = 1; slot <= kSlotCount; ++slot) {
        EXPECT_EQ(clockwork.timerRunning(slot), step.running[slot - 1]) << name << " Timer" << slot;
      }
    }
  }

  // The timers need the event loop's thread data; nothing here runs the loop.
  int argc = 1;
  char programName[12] = "tocsin_test";
  char* argv[2] = {programName, nullptr};
  QCoreApplication application{argc, argv};

  AlarmStore store = makeStore();
  testing::SetClock clock;
  testing::RecordedEffects effects;
  AlarmClockwork clockwork{store, clock, effects};
};

TEST_F(AlarmClockworkTest, EachSlotFiresFromItsOwnTimerInItsMinute) {
  run({{1, "2026/12/15", "9:30:00", 0, "开会"},
       {2, "2026/12/15", "9:31:20", 1, ""},
       {3, "2026/12/16", "8:00:00", 4, ""}},
      {
          {at(2026, 12, 15, 9, 29, 50), Event::DeskIconActivated, {}, {true, true, true}},
          {at(2026, 12, 15, 9, 29, 53), Event::Tick1, {}, {true, true, true}},
          {at(2026, 12, 15, 9, 30, 2), Event::Tick1, {"tip 开会"}, {false, true, true}},
          {at(2026, 12, 15, 9, 30, 5), Event::Tick2, {}, {false, true, true}},
          {at(2026, 12, 15, 9, 31, 4), Event::Tick2, {"countdown 1"}, {false, false, true}},
          // Tomorrow's slot waits through today.
          {at(2026, 12, 15, 23, 59, 58), Event::Tick3, {}, {false, false, true}},
          // A second activation arms nothing that fired: those slots are gone.
          {at(2026, 12, 16, 7, 0, 0), Event::DeskIconActivated, {}, {false, false, true}},
      });
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, true}));
}

// Slots whose minutes pass while the machine sleeps are told when it wakes,
// or at the first tick after it; one still to come fires as ever.
TEST_F(AlarmClockworkTest, SlotsMissedInASleepAreToldAndTheOthersStillFire) {
  run({{1, "2026/12/15", "9:30:00", 0, "开会"},
       {2, "2026/12/15", "9:40:00", 3, ""},
       {3, "2026/12/15", "11:00:00", 0, "午饭"}},
      {
          {at(2026, 12, 15, 9, 0, 0), Event::DeskIconActivated, {}, {true, true, true}},
          {at(2026, 12, 15, 10, 15, 0), Event::Tick2, {"told 错过的闹铃 9:40：自动重启，没有执行！"},
           {true, false, true}},
          {at(2026, 12, 15, 10, 15, 1), Event::Woke, {"tip 错过的闹铃 9:30：开会"}, {false, false, true}},
          {at(2026, 12, 15, 10, 59, 59), Event::Woke, {}, {false, false, true}},
          {at(2026, 12, 15, 11, 0, 3), Event::Tick3, {"tip 午饭"}, {false, false, false}},
      });
}

// Started after some minutes have passed: the desk icon's first activation
// tells the late slots at once and arms the rest; a slot the editor disables
// stops its timer and never fires.
TEST_F(AlarmClockworkTest, AtStartLateSlotsAreToldAndADisabledSlotNeverFires) {
  run({{1, "2026/12/14", "23:30:00", 2, ""},
       {2, "2026/12/15", "9:30:00", 0, "会议"},
       {3, "2026/12/15", "9:05:00", 5, ""}},
      {
          {at(2026, 12, 15, 9, 10, 0), Event::DeskIconActivated,
           {"told 错过的闹铃 2026/12/14 23:30：自动注销，没有执行！", "told 错过的闹铃 9:05：运行屏保，没有执行！"},
           {false, true, false}},
          {at(2026, 12, 15, 9, 20, 0), Event::Disabled2, {}, {false, false, false}},
          {at(2026, 12, 15, 9, 30, 0), Event::DeskIconActivated, {}, {false, false, false}},
      });
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, false}));
}

}  // namespace
}  // namespace langyu::tocsin
