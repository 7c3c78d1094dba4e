// The frame clock: 64 frames a second on a fixed grid, no bursts after a stall.
#include <gtest/gtest.h>

#include "shell/FramePacer.h"

namespace langyu::frostfall {
namespace {

using namespace std::chrono;
using Clock = FramePacer::Clock;

TEST(FramePacer, SixtyFourFramesASecondWhateverEachFrameCosts) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  Clock::time_point now = start;
  int frames = 0;
  while (now < start + seconds(1)) {
    now += microseconds(frames % 3 == 0 ? 4000 : 300);  // the frame's own work
    now += pacer.delayAfterFrame(now);
    ++frames;
  }
  EXPECT_EQ(frames, 64);
}

TEST(FramePacer, ALateFrameIsFollowedAtOnceButALongStallStartsANewGrid) {
  const Clock::time_point start{};
  FramePacer pacer(start);
  EXPECT_EQ(pacer.delayAfterFrame(start + microseconds(20000)), Clock::duration::zero());   // due at 15.625 ms
  EXPECT_EQ(pacer.delayAfterFrame(start + microseconds(21000)), microseconds(10250));       // due at 31.25 ms
  EXPECT_EQ(pacer.delayAfterFrame(start + milliseconds(500)), FramePacer::kPeriod);          // no catch-up burst
}

}  // namespace
}  // namespace langyu::frostfall
