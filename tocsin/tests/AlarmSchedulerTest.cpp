/*
 * Drives an AlarmScheduler over an AlarmStore with a clock set by hand, so minutes and days pass
 * without waiting. The tests save slots, arm them and call tickAt, which sets the clock, ticks one
 * slot and logs it if its action starts. A firing has to leave its mark in three places: the log,
 * the armed state and the store.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <vector>

#include "AlarmScheduler.h"
#include "StoreFixture.h"

namespace langyu::tocsin {
namespace {

using testing::at;

// A clock that shows what the test sets.
class SetClock final : public platform::TimeSource {
 public:
  QDateTime now() const override { return now_; }
  void set(const QDateTime& now) { now_ = now; }

 private:
  QDateTime now_;
};

class AlarmSchedulerTest : public ::testing::Test, public testing::StoreFixture {
 protected:
  void saveSlot(int slot, const char* date, const char* time, std::int32_t code) {
    // ASSERT_TRUE leaves only this helper when a save fails; the calling test goes on.
    ASSERT_TRUE(store.save(slot, {QString::fromUtf8(date), QString::fromUtf8(time), code, QString(), QString()}, false)
                    .saved());
  }

  // One tick of `slot` at `now`; the slots whose action started are collected.
  SlotCheck tickAt(int slot, const QDateTime& now) {
    clock.set(now);
    return scheduler.tick(slot, [&](const FiredAlarm& fired) { started.push_back(fired.slot); });
  }

  // Members are built in this order, and the scheduler is built from the store and the clock, so
  // both must stay above it.
  AlarmStore store = makeStore();
  SetClock clock;
  AlarmScheduler scheduler{store, clock};
  std::vector<int> started;
};

TEST_F(AlarmSchedulerTest, AnArmedSlotFiresOnceInItsMinute) {
  saveSlot(2, "2026/12/15", "12:30:45", 1);

  // Not armed: nothing is read or started, even in the slot's minute.
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 30, 10)), SlotCheck::NotArmed);
  // Slots count from 1 but the array from 0, so slot 2 is at index 1.
  EXPECT_TRUE(store.setSlots()[1]);

  scheduler.arm(2);
  EXPECT_EQ(tickAt(2, at(2026, 12, 15, 12, 29, 59)), SlotCheck::NotDue);
  // The saved time is 12:30:45, yet 12:30:00 fires: the minute decides, not the second.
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
  // Slots 1 and 2 share the minute 9:05, one written without and one with the leading zero; slot 3
  // is due a minute later.
  saveSlot(1, "2026/12/15", "9:05:00", 0);
  saveSlot(2, "2026/12/15", "09:05:30", 5);
  saveSlot(3, "2026/12/15", "9:06:00", 2);
  scheduler.armSetSlots();

  // Slot 1 is due now as well, but a tick for slot 2 must leave it alone until its own tick at
  // 9:05:09.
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

TEST_F(AlarmSchedulerTest, ASlotWhoseMinutePassedStaysSetAndNeverFires) {
  saveSlot(1, "2026/12/15", "9:05:00", 3);
  saveSlot(3, "2026/12/16", "9:05:00", 3);

  // The program starts on the next day at 10:00, after slot 1's minute.
  scheduler.armSetSlots();
  EXPECT_TRUE(scheduler.isArmed(1));
  EXPECT_FALSE(scheduler.isArmed(2));
  EXPECT_TRUE(scheduler.isArmed(3));
  // One tick a minute for 38 hours, 2280 in all. The span takes in 9:05 on the 17th, so a match on
  // the time of day without the date would be caught.
  for (QDateTime now = at(2026, 12, 16, 10, 0); now < at(2026, 12, 18, 0, 0); now = now.addSecs(60)) {
    ASSERT_EQ(tickAt(1, now), SlotCheck::NotDue) << now.toString().toStdString();
  }
  EXPECT_TRUE(scheduler.isArmed(1));
  EXPECT_TRUE(store.load(1, at(2026, 12, 18, 0, 0)).isSet);
  EXPECT_TRUE(started.empty());
}

TEST_F(AlarmSchedulerTest, ATickThatCannotOpenTheStoreDoesNothingAndStaysArmed) {
  saveSlot(1, "2026/12/15", "9:05:00", 1);
  scheduler.arm(1);
  const std::string before = userHive();
  ::chmod(hives.currentUser.c_str(), 0444);

  // The slot is due, but the read-only hive stops the tick before the action. The slot stays armed
  // and the hive's content stays as it was.
  EXPECT_EQ(tickAt(1, at(2026, 12, 15, 9, 5, 0)), SlotCheck::KeyUnavailable);
  EXPECT_TRUE(scheduler.isArmed(1));
  EXPECT_TRUE(started.empty());
  EXPECT_EQ(userHive(), before);
}

}  // namespace
}  // namespace langyu::tocsin
