#pragma once
// The saver's frame clock. The saver's frame timer asks for 1 ms, which
// Windows delivers at its timer resolution, 64 ticks a second; the flakes'
// speeds are in pixels per tick. So frames are due every
// 1/64 s on a fixed grid; a late frame is followed at once by the next one
// that is due, and a frame late by more than a whole period starts a new grid
// instead of a burst of catch-up frames.

#include <chrono>

namespace langyu::frostfall {

class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPeriod = std::chrono::microseconds(15625);

  explicit FramePacer(Clock::time_point start) : due_(start) {}

  // After a frame has run at `now`: how long to wait for the next one.
  Clock::duration delayAfterFrame(Clock::time_point now) {
    due_ += kPeriod;
    if (now - due_ > kPeriod) due_ = now + kPeriod;
    return due_ > now ? due_ - now : Clock::duration::zero();
  }

 private:
  Clock::time_point due_;
};

}  // namespace langyu::frostfall
