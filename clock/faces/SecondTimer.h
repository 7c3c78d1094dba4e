#pragma once
// A face's clock timer (Timer1): a precise single-shot timer, re-armed at
// every tick from the time that tick showed so that the next one falls just
// past the next second boundary (SecondAim). A set of the system clock or a
// wake from sleep runs a tick at once. `show` gets the reading whenever a tick
// shows a new second.

#include <QDateTime>
#include <QTimer>

#include <functional>

#include "faces/SecondAim.h"
#include "platform/TimeSource.h"

namespace langyu::faces {

class SecondTimer {
 public:
  SecondTimer(const langyu::platform::TimeSource& time, std::function<void(const QDateTime&)> show);

  // The first tick now, before this returns.
  void startNow();
  // The first tick after `delayMs`, whatever second it falls in.
  void startAfter(int delayMs);
  void stop();

 private:
  void tick();
  void clockJumped();

  const langyu::platform::TimeSource& time_;
  const std::function<void(const QDateTime&)> show_;
  SecondAim aim_;
  QTimer timer_;
  bool aimed_ = false;  // the first tick has run: later ones are aimed
  langyu::platform::ClockJumpWatch jumps_;
};

}  // namespace langyu::faces
