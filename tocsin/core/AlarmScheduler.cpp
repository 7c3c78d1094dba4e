/*
 * Keeps one armed flag per slot in memory and asks the store about a slot only while its flag is
 * set. A check that ends as Fired or Missed clears the flag, because the store has then deleted
 * the slot's values. The present time is read afresh for each check.
 */
#include "core/AlarmScheduler.h"

namespace langyu::tocsin {

AlarmScheduler::AlarmScheduler(AlarmStore& store, const platform::TimeSource& time) : store_(store), time_(time) {}

int AlarmScheduler::intervalMs(int slot) { return isSlotNumber(slot) ? 1000 + 2000 * slot : 0; }

void AlarmScheduler::arm(int slot) {
  if (isSlotNumber(slot)) armed_[slot - 1] = true;
}

void AlarmScheduler::disarm(int slot) {
  if (isSlotNumber(slot)) armed_[slot - 1] = false;
}

bool AlarmScheduler::isArmed(int slot) const { return isSlotNumber(slot) && armed_[slot - 1]; }

void AlarmScheduler::armSetSlots() {
  const auto set = store_.setSlots();
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (set[slot - 1]) arm(slot);
  }
}

SlotCheck AlarmScheduler::tick(int slot, const std::function<void(const FiredAlarm&)>& start) {
  if (!isArmed(slot)) return SlotCheck::NotArmed;
  const SlotCheck check = store_.fireIfDue(slot, time_.now(), start, intervalMs(slot));
  // Other results, such as an unavailable key, leave the slot armed, so its next tick checks
  // again.
  if (check == SlotCheck::Fired || check == SlotCheck::Missed) disarm(slot);
  return check;
}

void AlarmScheduler::tellMissed(const std::function<void(const FiredAlarm&)>& start) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    if (!isArmed(slot)) continue;
    // The interval passed is the one tick() uses, so both judge lateness by the same grace.
    if (store_.fireIfDue(slot, time_.now(), start, intervalMs(slot), CheckFor::LateOnly) == SlotCheck::Missed) {
      disarm(slot);
    }
  }
}

}  // namespace langyu::tocsin
