#pragma once
// The countdown before a session action. A due slot starts it; the bar moves
// on by one each second up to 15 and stays full; every tick that finds it
// full asks for the action again, for as long as the countdown runs. Closing
// the window cancels it: the bar empties and no tick asks for anything until
// the next due slot starts it again, whatever activation or timer event
// arrives late.

#include "core/AlarmModel.h"

namespace langyu::tocsin {

class Countdown {
 public:
  static constexpr int kFull = 15;

  int position() const { return position_; }
  bool running() const { return running_; }

  // A due slot: a countdown that runs already keeps its pace.
  void start() { running_ = true; }

  // One second: true when the countdown runs with a full bar and the action
  // is to be asked for. A cancelled countdown neither moves nor asks.
  bool tick() {
    if (!running_) return false;
    if (position_ < kFull) ++position_;
    return position_ == kFull;
  }

  void cancel() {
    running_ = false;
    position_ = 0;
  }

 private:
  int position_ = 0;
  bool running_ = false;
};

// The warning above the bar: "注意：系统将在15秒后关闭！" and the others; empty
// for an action that is no session action.
const char* countdownText(AlarmAction action);

}  // namespace langyu::tocsin
