#pragma once
// The countdown before a session action: the bar moves on by one each second
// up to 15 and stays full; every tick that finds it full asks for the action
// again, for as long as the window stays open. Closing the window empties it.

#include <optional>

#include "AlarmModel.h"

namespace langyu::tocsin {

class Countdown {
 public:
  static constexpr int kFull = 15;

  int position() const { return position_; }

  // One second: true when the bar is full and the action is to be asked for.
  bool tick() {
    if (position_ < kFull) ++position_;
    return position_ == kFull;
  }

  void reset() { position_ = 0; }

 private:
  int position_ = 0;
};

// The warning above the bar: "注意：系统将在15秒后关闭！" and the others; empty
// for an action that is no session action.
const char* countdownText(AlarmAction action);

}  // namespace langyu::tocsin
