/*
 * Couples one QTimer per slot to the scheduler's armed flags. The scheduler decides which slots
 * are armed and what a tick does; the calls that may change those flags end in syncTimers(), which
 * starts or stops the timers to match. A slot that fires or is late comes back through start(),
 * which passes it on with today's date.
 */
#include "core/AlarmClockwork.h"

namespace langyu::tocsin {

AlarmClockwork::AlarmClockwork(AlarmStore& store, const platform::TimeSource& time, AlarmEffects& effects)
    : time_(time), effects_(effects), scheduler_(store, time) {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    QTimer& timer = timers_[slot - 1];
    timer.setObjectName(QStringLiteral("Timer%1").arg(slot));
    timer.setInterval(AlarmScheduler::intervalMs(slot));
    QObject::connect(&timer, &QTimer::timeout, &timer, [this, slot] { TimerTimer(slot); });
  }
}

void AlarmClockwork::armSetSlots() {
  // Arming comes first, since only armed slots are checked for lateness; the second call also
  // syncs the timers for both steps.
  scheduler_.armSetSlots();
  tellMissedAlarms();
}

void AlarmClockwork::arm(int slot) {
  scheduler_.arm(slot);
  syncTimers();
}

void AlarmClockwork::disarm(int slot) {
  scheduler_.disarm(slot);
  syncTimers();
}

void AlarmClockwork::tellMissedAlarms() {
  scheduler_.tellMissed([this](const FiredAlarm& fired) { start(fired); });
  syncTimers();
}

void AlarmClockwork::TimerTimer(int slot) {
  scheduler_.tick(slot, [this](const FiredAlarm& fired) { start(fired); });
  syncTimers();
}

void AlarmClockwork::start(const FiredAlarm& fired) { startAlarm(fired, effects_, time_.now().date()); }

// Each timer runs exactly while its slot is armed; a running one keeps its pace.
void AlarmClockwork::syncTimers() {
  for (int slot = 1; slot <= kSlotCount; ++slot) {
    QTimer& timer = timers_[slot - 1];
    // QTimer::start() on an active timer begins its interval anew, so without the isActive() test
    // a sync would push back the next tick of the slots already running.
    if (scheduler_.isArmed(slot) && !timer.isActive()) timer.start();
    if (!scheduler_.isArmed(slot) && timer.isActive()) timer.stop();
  }
}

bool AlarmClockwork::timerRunning(int slot) const { return isSlotNumber(slot) && timers_[slot - 1].isActive(); }

QTimer* AlarmClockwork::timer(int slot) { return isSlotNumber(slot) ? &timers_[slot - 1] : nullptr; }

}  // namespace langyu::tocsin
