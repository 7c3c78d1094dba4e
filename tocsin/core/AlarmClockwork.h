#pragma once
// Runs the alarms while the program runs, whatever its windows show: the
// three check timers Timer1, Timer2 and Timer3 (3, 5 and 7 seconds) of slots
// 1, 2 and 3, each running exactly while its slot is armed (AlarmScheduler),
// and what a due or late slot starts (AlarmActions). The program owns it:
//   - the desk icon window's activation: armSetSlots()
//   - the editor's 确定 saved slot N: arm(N); its 停用 deleted it: disarm(N)
//   - the machine woke or its clock was set: tellMissedAlarms()
// Showing or hiding the editor changes nothing here.
//
// Everything runs on the event loop's thread. The present time comes from
// the given time source, so a test runs the clockwork on a clock of its own.

#include <QTimer>

#include <array>

#include "core/AlarmActions.h"
#include "core/AlarmScheduler.h"
#include "core/AlarmStore.h"
#include "platform/TimeSource.h"

namespace langyu::tocsin {

class AlarmClockwork {
 public:
  AlarmClockwork(AlarmStore& store, const platform::TimeSource& time, AlarmEffects& effects);
  AlarmClockwork(const AlarmClockwork&) = delete;
  AlarmClockwork& operator=(const AlarmClockwork&) = delete;

  // Arms the slots the store holds as set and tells the late ones at once.
  void armSetSlots();
  // Starts or stops slot N's timer; a running timer keeps its pace.
  void arm(int slot);
  void disarm(int slot);
  // Every armed slot that is late is told now; slots in their minute are
  // left to their timers.
  void tellMissedAlarms();

  // One tick of slot N's timer (Timer1Timer … Timer3Timer): a due slot
  // starts its action, a late one is told; either stops the timer.
  void TimerTimer(int slot);

  bool timerRunning(int slot) const;
  // Timer1 … Timer3 for slots 1 to 3; nothing for another number.
  QTimer* timer(int slot);

 private:
  void start(const FiredAlarm& fired);
  void syncTimers();

  const platform::TimeSource& time_;
  AlarmEffects& effects_;
  AlarmScheduler scheduler_;
  std::array<QTimer, kSlotCount> timers_;
};

}  // namespace langyu::tocsin
