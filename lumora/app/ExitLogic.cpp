#include "app/ExitLogic.h"

namespace langyu::lumora {

void ExitLogic::rearm() {
  markerEmpty_ = false;
  timer3Due_.reset();
  timer5Due_.reset();
}

bool ExitLogic::key(Time now) {
  advance(now);
  return true;
}

bool ExitLogic::mouse(Mouse kind, Time now) {
  advance(now);
  // The filter sees the message before the window does.
  if (filterInstalled_ && kind == Mouse::Move) return true;
  if (markerEmpty_) {
    if (rules_.closeAtOnce) return true;
    filterInstalled_ = true;
  }
  enable(timer3Due_, now, rules_.clearMarkerAfter);
  enable(timer5Due_, now, rules_.restoreMarkerAfter);
  return false;
}

void ExitLogic::advance(Time now) {
  for (;;) {
    const bool third = timer3Due_ && *timer3Due_ <= now && (!timer5Due_ || *timer3Due_ <= *timer5Due_);
    const bool fifth = !third && timer5Due_ && *timer5Due_ <= now;
    if (third) {
      Timer3Timer();
    } else if (fifth) {
      Timer5Timer();
    } else {
      return;
    }
  }
}

std::optional<ExitLogic::Time> ExitLogic::nextDue() const {
  if (timer3Due_ && timer5Due_) return std::min(*timer3Due_, *timer5Due_);
  return timer3Due_ ? timer3Due_ : timer5Due_;
}

void ExitLogic::Timer3Timer() {
  markerEmpty_ = true;
  timer3Due_.reset();
}

void ExitLogic::Timer5Timer() {
  timer3Due_.reset();
  markerEmpty_ = false;
  timer5Due_.reset();
}

void ExitLogic::enable(std::optional<Time>& due, Time now, std::chrono::milliseconds interval) {
  if (!due) due = now + interval;
}

}  // namespace langyu::lumora
