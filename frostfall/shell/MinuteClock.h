#pragma once
// The local minute the restart clock counts, asked at every frame. Asking
// for the local time costs a time-zone lookup; the time since the epoch does
// not. Time zones lie whole minutes apart from UTC, so the local minute turns
// only when the epoch's minute does: the local time is asked only then.

#include "platform/TimeSource.h"

namespace langyu::frostfall {

class MinuteClock {
 public:
  explicit MinuteClock(const platform::TimeSource& time) : time_(time) {}

  int minute() {
    const qint64 ms = time_.nowMSecsSinceEpoch();
    const qint64 epochMinute = ms >= 0 ? ms / 60000 : (ms - 59999) / 60000;
    if (!known_ || epochMinute != epochMinute_) {
      known_ = true;
      epochMinute_ = epochMinute;
      minute_ = time_.now().time().minute();
    }
    return minute_;
  }

 private:
  const platform::TimeSource& time_;
  bool known_ = false;
  qint64 epochMinute_ = 0;
  int minute_ = 0;
};

}  // namespace langyu::frostfall
