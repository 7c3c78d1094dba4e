#pragma once
// The three check timers, without the timers: which slots are armed, and
// what one tick of a slot's timer decides.
//
// AlarmClockwork wires Timer1, Timer2 and Timer3 (intervalMs(1) … intervalMs(3))
// to tick(1) … tick(3) and keeps each QTimer running exactly while
// isArmed(slot); starting a timer that runs already must not restart it.
//   - desk icon window activated: armSetSlots()
//   - 确定 saved slot N: arm(N);  停用 with the key opened: disarm(N)
//   - a tick that fires a slot disarms it; the others keep running.
//   - program start (after armSetSlots) and a wake or clock change: tellMissed().
// A slot whose minute passed while the machine slept or was off, or while the
// program was not running, is late: it is told (a reminder shows, music and
// all; any other action is named, never carried out) and deleted, found by
// tellMissed() at once or by the next tick of its timer. Late means its
// minute ended more than its timer's interval ago; a slot in its minute fires
// as ever.

#include <array>
#include <functional>

#include "core/AlarmStore.h"
#include "platform/TimeSource.h"

namespace langyu::tocsin {

class AlarmScheduler {
 public:
  AlarmScheduler(AlarmStore& store, const platform::TimeSource& time);

  // 3000, 5000 and 7000 ms for slots 1, 2 and 3: a minute holds at least
  // eight ticks of each, so a slot fires within seconds of its minute's start.
  static int intervalMs(int slot);

  void arm(int slot);
  void disarm(int slot);
  bool isArmed(int slot) const;

  // Arms every slot the store holds as set (mtN exists); leaves the others as they are.
  void armSetSlots();

  // One tick of slot N's timer: nothing when the slot is not armed; otherwise
  // the store's check at the present time. `start` runs the fired action
  // (before the slot's values are deleted); a fired slot is disarmed.
  SlotCheck tick(int slot, const std::function<void(const FiredAlarm&)>& start);

  // Every armed slot that is late goes to `start` (with `missed` set) and is
  // disarmed; slots in their minute are left to their ticks.
  void tellMissed(const std::function<void(const FiredAlarm&)>& start);

 private:
  AlarmStore& store_;
  const platform::TimeSource& time_;
  std::array<bool, kSlotCount> armed_{};
};

}  // namespace langyu::tocsin
