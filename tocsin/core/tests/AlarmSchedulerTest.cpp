#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "core/AlarmScheduler.h"
#include "core/DueTest.h"
#include "core/tests/SetClock.h"
#include "core/tests/StoreFixture.h"

namespace langyu::tocsin {
namespace {

using testing::at;
using testing::SetClock;

class AlarmSchedulerTest : public ::testing::Test, public testing::StoreFixture {
 protected:
  void saveSlot(int slot, const char* date, const char* time, std::int32_t code) {
    ASSERT_TRUE(store.save(slot, {QString::fromUtf8(date), QString::fromUtf8(time), code, QString(), QString()}, false)
                    .ok());
  }

  // One tick of `slot` at `now`; the slots whose action started are collected.
  SlotCheck tickAt(int slot, const QDateTime& now) {
    clock.set(now);
    return scheduler.tick(slot, [&](const FiredAlarm& fired) { started.push_back(fired.slot); });
  }

  AlarmStore store = makeStore();
  SetClock clock;
  AlarmScheduler scheduler{store, clock};
  std::vector<int> started;
};

TEST_F(AlarmSchedulerTest, AnArmedSlotFiresOnceInItsMinute) {
  saveSlot(2, "2026/12/15", "12:30:45", 1);

  // Not armed: nothing is read or started, even in the slot's minute.
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 30, 10)), SlotCheck::NotArmed);
  EXPECT_TRUE(store.setSlots()[1]);

  scheduler.arm(2);
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 29, 59)), SlotCheck::NotDue);
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 30, 0)), SlotCheck::Fired);
  EXPECT_EQ(started, std::vector<int>{2});
  EXPECT_FALSE(scheduler.isArmed(2));
  EXPECT_FALSE(store.setSlots()[1]);

  // Armed again later in the same minute, the deleted slot stays quiet.
  scheduler.arm(2);
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 30, 5)), SlotCheck::NotDue);
  EXPECT_EQ(started, std::vector<int>{2});
}

TEST_F(AlarmSchedulerTest, EachSlotFiresFromItsOwnTickAndLeavesTheOthersArmed) {
  saveSlot(1, "2026/12/15", "9:05:00", 0);
  saveSlot(2, "2026/12/15", "09:05:30", 5);
  saveSlot(3, "2026/12/15", "9:06:00", 2);
  scheduler.armSetSlots();

  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 9, 5, 3)), SlotCheck::Fired);
  EXPECT_TRUE(scheduler.isArmed(1));
  EXPECT_FALSE(scheduler.isArmed(2));
  EXPECT_TRUE(scheduler.isArmed(3));
  EXPECT_EQ(tickAt(3, at(2026, 12, 15, 9, 5, 7)), SlotCheck::NotDue);
  EXPECT_EQ(tickAt(1, at(2026, 12, 15, 9, 5, 9)), SlotCheck::Fired);
  EXPECT_EQ(tickAt(3, at(2026, 12, 15, 9, 6, 0)), SlotCheck::Fired);
  EXPECT_EQ(started, (std::vector<int>{2, 1, 3}));
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, false}));
}

// A slot's time, the moment a check looks at it, and what happens: carried
// out in its minute, told (never carried out) once its minute ended more
// than the timer's interval ago, or left for later. Slot 1 ticks every 3 s,
// slot 3 every 7 s.
TEST_F(AlarmSchedulerTest, ASlotPastItsMinuteIsToldLateAndDeleted) {
  enum Outcome { Waits, OnTime, ToldLate };
  struct Case {
    int slot;
    const char* date;
    const char* time;
    std::int32_t action;
    QDateTime now;
    Outcome tick;        // a tick of the slot's timer
    Outcome atStart;     // tellMissed(), as at start or wake
  };
  const Case cases[] = {
      {1, "2026/12/15", "9:05:00", 1, at(2026, 12, 15, 9, 4, 59), Waits, Waits},
      {1, "2026/12/15", "9:05:00", 1, at(2026, 12, 15, 9, 5, 0), OnTime, Waits},
      {1, "2026/12/15", "9:05:40", 1, at(2026, 12, 15, 9, 5, 59), OnTime, Waits},
      // Within the interval after the minute: a tick at the minute's end may be on its way.
      {1, "2026/12/15", "9:05:00", 1, at(2026, 12, 15, 9, 6, 3), Waits, Waits},
      {1, "2026/12/15", "9:05:00", 1, at(2026, 12, 15, 9, 6, 4), ToldLate, ToldLate},
      {3, "2026/12/15", "9:05:00", 2, at(2026, 12, 15, 9, 6, 7), Waits, Waits},
      {3, "2026/12/15", "9:05:00", 2, at(2026, 12, 15, 9, 6, 8), ToldLate, ToldLate},
      // The machine slept through the night, or the program was not running.
      {1, "2026/12/14", "23:30:00", 3, at(2026, 12, 15, 7, 0, 0), ToldLate, ToldLate},
      {2, "2026/12/15", "9:05:00", 0, at(2026, 12, 16, 9, 5, 0), ToldLate, ToldLate},
      {2, "2026/12/15", "09:05:00", 4, at(2027, 1, 1, 0, 0, 0), ToldLate, ToldLate},
      {2, "2026/12/16", "9:05:00", 5, at(2026, 12, 15, 10, 0, 0), Waits, Waits},
  };
  for (const Case& c : cases) {
    for (const bool atStart : {false, true}) {
      const std::string name = std::string(c.date) + " " + c.time + " at " +
                               c.now.toString(Qt::ISODate).toStdString() + (atStart ? " (start)" : " (tick)");
      saveSlot(c.slot, c.date, c.time, c.action);
      scheduler.armSetSlots();
      std::vector<FiredAlarm> fired;
      const auto collect = [&](const FiredAlarm& alarm) { fired.push_back(alarm); };
      clock.set(c.now);
      if (atStart) {
        scheduler.tellMissed(collect);
      } else {
        scheduler.tick(c.slot, collect);
      }
      const Outcome outcome = fired.empty() ? Waits : fired.front().missed ? ToldLate : OnTime;
      EXPECT_EQ(outcome, atStart ? c.atStart : c.tick) << name;
      EXPECT_EQ(store.setSlots()[c.slot - 1], outcome == Waits) << name;
      EXPECT_EQ(scheduler.isArmed(c.slot), outcome == Waits) << name;
      if (outcome == ToldLate) {
        EXPECT_EQ(fired.front().missed, DueTest::dueMinute(QString::fromUtf8(c.date), QString::fromUtf8(c.time)))
            << name;
        EXPECT_EQ(fired.front().code, c.action) << name;
      }
      ASSERT_TRUE(store.disable(c.slot)) << name;
      scheduler.disarm(c.slot);
    }
  }
}

TEST_F(AlarmSchedulerTest, ATickThatCannotOpenTheStoreDoesNothingAndStaysArmed) {
  saveSlot(1, "2026/12/15", "9:05:00", 1);
  scheduler.arm(1);
  const std::string before = userHive();
  ::chmod(hives.currentUser.c_str(), 0444);

  EXPECT_EQ(tickAt(1, at(2026, 12, 15, 9, 5, 0)), SlotCheck::KeyUnavailable);
  EXPECT_TRUE(scheduler.isArmed(1));
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(userHive(), before);
}

}  // namespace
}  // namespace langyu::tocsin
