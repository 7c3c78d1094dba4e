/*
 * Runs the picture show on its own animation thread and compares the frames it reports with frames
 * drawn directly by the transition code. A typical test passes a Recorder's callbacks to the show,
 * sets step and style, hands over a picture, starts it and waits for the count of finished
 * transitions before looking at the frames. The Recorder is declared before the show, so it
 * outlives the thread that calls into it. Apart from the last test the frame delay is zero, which
 * keeps the runs short and means that a transition may end before the test's next line.
 */
#include "picshow/PicShow.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

#include "picshow/Transition.h"

namespace langyu::lumora {
namespace {

using namespace std::chrono_literals;
using pixels::PixelRect;
using pixels::Raster;

constexpr int kW = 24, kH = 16;

std::shared_ptr<const Raster> plain(std::uint32_t colour) { return std::make_shared<Raster>(kW, kH, colour); }

// Red grows with x and blue with y, so no two pixels are alike and a misplaced one is noticed. The
// largest values are 23 * 10 = 230 and 15 * 15 = 225; a raster wider than 26 or higher than 18
// would spill out of the colour bytes.
std::shared_ptr<const Raster> gradient() {
  auto r = std::make_shared<Raster>(kW, kH);
  for (int y = 0; y < kH; ++y) {
    for (int x = 0; x < kW; ++x) r->setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 10) << 16 | y * 15);
  }
  return r;
}

// Records what the show reports, from its thread; a test may hold the show
// inside a frame callback until it lets it go on.
class Recorder {
 public:
  PicShow::FrameCallback onFrame() {
    return [this](const Raster& frame, const std::vector<PixelRect>& changed) {
      std::unique_lock lock(mutex_);
      // Stores a copy, so frames drawn later cannot alter what was recorded.
      shown_.push_back(frame);
      rects_.push_back(changed);
      changed_.notify_all();
      // Waiting gives up the mutex, so the test can still read the records and call letGo() while
      // the show is stopped here. Without a hold the condition is already true and the callback
      // returns at once.
      changed_.wait(lock, [this] { return !holding_; });
    };
  }
  PicShow::DoneCallback onDone() {
    return [this] {
      std::lock_guard lock(mutex_);
      ++done_;
      changed_.notify_all();
    };
  }

  // Takes effect at the next frame callback, so it has to be called before execute() to catch the
  // first frame.
  void hold() {
    std::lock_guard lock(mutex_);
    holding_ = true;
  }
  void letGo() {
    std::lock_guard lock(mutex_);
    holding_ = false;
    // The same condition variable serves the waiting test and the held show, so everyone is woken
    // and checks their own condition.
    changed_.notify_all();
  }
  // Waits (with a generous deadline) until `n` transitions are done.
  bool waitDone(int n) {
    std::unique_lock lock(mutex_);
    // The count adds up over the Recorder's life, so a second transition is awaited with 2. It may
    // already be past n when the waiter wakes, hence >= rather than ==. At the deadline this
    // returns false, which callers have to assert.
    return changed_.wait_for(lock, 20s, [&] { return done_ >= n; });
  }
  bool waitFrames(std::size_t n) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 20s, [&] { return shown_.size() >= n; });
  }
  std::vector<Raster> shown() {
    std::lock_guard lock(mutex_);
    // Returns a copy made under the lock, so the test can go through the frames while the show may
    // still add more.
    return shown_;
  }
  std::vector<std::vector<PixelRect>> rects() {
    std::lock_guard lock(mutex_);
    return rects_;
  }
  int done() {
    std::lock_guard lock(mutex_);
    return done_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Raster> shown_;
  std::vector<std::vector<PixelRect>> rects_;
  int done_ = 0;
  bool holding_ = false;
};

// A frame of style `style` from `from` to `to` at `percent`, drawn directly.
Raster frameAt(const Raster& from, const Raster& to, int style, int percent) {
  // Starts as a copy of `from`, so a pixel that the style leaves alone keeps its old colour and
  // neither input is changed.
  Raster frame = from;
  Transition(from, to, style).drawFrame(percent, frame.view());
  return frame;
}

// The number of frames is 100 divided by the step, rounded up, because the last frame is drawn at
// 100 percent even when the step does not land there. Step 6 gives 6, 12 up to 96 and then 100,
// which makes 17; step 30 gives 30, 60, 90, 100. Steps 0 and -5 act like 1, and 150 acts like 100.
TEST(PicShow, StepSetsHowManyFramesATransitionTakes) {
  struct Case {
    int step;
    std::size_t frames;
  } cases[] = {{0, 100}, {1, 100}, {6, 17}, {30, 4}, {100, 1}, {150, 1}, {-5, 100}};
  for (const Case& c : cases) {
    Recorder recorder;
    PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
    show.setStep(c.step);
    show.setStyle(1);
    ASSERT_TRUE(show.setPicture(gradient()));
    ASSERT_TRUE(show.execute());
    ASSERT_TRUE(recorder.waitDone(1));
    EXPECT_EQ(recorder.shown().size(), c.frames) << "step " << c.step;
    EXPECT_EQ(recorder.shown().back(), *gradient());
    EXPECT_EQ(show.snapshot(), *gradient());
  }
}

TEST(PicShow, FramesFollowTheStyleFromWhatIsShownToThePicture) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  show.setStep(25);
  show.setStyle(77);
  ASSERT_TRUE(show.setPicture(plain(0xFF2040A0u)));
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(1));
  // The next transition starts from the picture now shown.
  show.setStyle(13);
  ASSERT_TRUE(show.setPicture(gradient()));
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(2));

  const std::vector<Raster> shown = recorder.shown();
  // Step 25 gives four frames for a transition, so frames 0 to 3 belong to the first and 4 to 7 to
  // the second.
  ASSERT_EQ(shown.size(), 8u);
  const Raster black(kW, kH, PicShow::kBackground);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(shown[k], frameAt(black, *plain(0xFF2040A0u), 77, 25 * (k + 1))) << k;
    EXPECT_EQ(shown[4 + k], frameAt(*plain(0xFF2040A0u), *gradient(), 13, 25 * (k + 1))) << k;
  }
}

TEST(PicShow, EachTransitionRunsItsOwnStyleFromWhatIsShown) {
  // Styles changed between transitions, and the same style twice: whether the
  // animation thread has made a transition ahead of time or not, each one
  // starts from the frame shown and draws its own style.
  const int styles[] = {117, 1, 139, 139, 86, 0, 150};
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  show.setStep(40);  // 40, 80, 100
  Raster shown(kW, kH, PicShow::kBackground);
  std::vector<Raster> expected;
  int k = 0;
  for (int style : styles) {
    // Plain pictures take turns with the gradient. The largest factor is 6, and 6 * 0x203040 =
    // 0xC12180 still fits below the alpha byte.
    const auto picture = k % 2 ? gradient() : plain(0xFF000000u | static_cast<std::uint32_t>(k * 0x203040));
    show.setStyle(style);
    ASSERT_TRUE(show.setPicture(picture));
    ASSERT_TRUE(show.execute());
    // The next execute() would be refused while this transition runs, so the loop waits for it.
    // The increment comes first because the count to wait for starts at 1.
    ASSERT_TRUE(recorder.waitDone(++k));
    for (int percent : {40, 80, 100}) expected.push_back(frameAt(shown, *picture, style, percent));
    // The finished picture is the starting point expected for the next transition.
    shown = *picture;
  }
  const std::vector<Raster> frames = recorder.shown();
  ASSERT_EQ(frames.size(), expected.size());
  for (std::size_t i = 0; i < frames.size(); ++i) EXPECT_EQ(frames[i], expected[i]) << "frame " << i;
}

TEST(PicShow, ReversedTransitionRunsBackFromNearlyNewAndEndsOnTheNewPicture) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  show.setStep(30);
  show.setStyle(1);
  show.setReverse(true);
  ASSERT_TRUE(show.setPicture(gradient()));
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(1));
  const std::vector<Raster> shown = recorder.shown();
  const Raster black(kW, kH, PicShow::kBackground);
  // The percentages count down from 100 by the step, 30. The end would be 0 percent, which is the
  // old picture, so the last frame is the new picture itself.
  ASSERT_EQ(shown.size(), 4u);  // 70, 40, 10 percent, then the new picture
  EXPECT_EQ(shown[0], frameAt(black, *gradient(), 1, 70));
  EXPECT_EQ(shown[2], frameAt(black, *gradient(), 1, 10));
  EXPECT_EQ(shown.back(), *gradient());
  EXPECT_EQ(show.snapshot(), *gradient());
  // The changed rectangles take the screen from each frame to the next,
  // the jump to the whole picture included.
  const std::vector<std::vector<PixelRect>> rects = recorder.rects();
  // Starts at 1 because a comparison needs the frame before. Copying just the reported rectangles
  // onto that frame must give the new one; a changed pixel outside them would keep its old colour
  // and fail the comparison.
  for (std::size_t i = 1; i < shown.size(); ++i) {
    Raster screen = shown[i - 1];
    for (const PixelRect& rect : rects[i]) pixels::copyRect(shown[i].row(0), kW, screen.row(0), kW, rect);
    EXPECT_EQ(screen, shown[i]) << "frame " << i;
  }
  // The next reversed transition starts from that picture, not from black.
  ASSERT_TRUE(show.setPicture(gradient()));
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(2));
  EXPECT_EQ(show.snapshot(), *gradient());
}

TEST(PicShow, ExecuteAndClearAreIgnoredWhileATransitionRuns) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  show.setStep(50);
  show.setStyle(5);
  ASSERT_TRUE(show.setPicture(gradient()));
  // Without the hold, a transition with no frame delay could be over before the checks below run.
  recorder.hold();
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitFrames(1));  // the show is inside its first frame
  EXPECT_TRUE(show.busy());
  EXPECT_FALSE(show.execute());
  EXPECT_FALSE(show.clear());
  recorder.letGo();
  ASSERT_TRUE(recorder.waitDone(1));
  // Step 50 makes two frames, so a total of two also shows that the refused execute() and clear()
  // were not kept for later.
  EXPECT_EQ(recorder.shown().size(), 2u) << "only one transition ran";
  EXPECT_FALSE(show.busy());
  EXPECT_TRUE(show.execute()) << "accepted again once the transition is complete";
  ASSERT_TRUE(recorder.waitDone(2));
}

TEST(PicShow, NothingToShowNothingToDo) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  EXPECT_FALSE(show.execute()) << "no picture yet";
  // A picture one pixel too wide is refused, and hasPicture() below confirms that nothing of it
  // was kept.
  EXPECT_FALSE(show.setPicture(std::make_shared<Raster>(kW + 1, kH)));
  EXPECT_FALSE(show.setPicture(nullptr));
  EXPECT_FALSE(show.hasPicture());
  EXPECT_FALSE(show.execute());
  EXPECT_EQ(recorder.done(), 0);
}

TEST(PicShow, ClearShowsTheBackgroundAsOneWholeFrame) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  show.setStep(100);
  ASSERT_TRUE(show.setPicture(gradient()));
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(1));
  // A clear followed at once by a transition: the transition starts from the background.
  ASSERT_TRUE(show.clear());
  show.setStep(50);
  show.setStyle(77);
  // The picture outlives the clear, so no second setPicture() is needed.
  ASSERT_TRUE(show.execute());
  ASSERT_TRUE(recorder.waitDone(2));
  const std::vector<Raster> shown = recorder.shown();
  const std::vector<std::vector<PixelRect>> rects = recorder.rects();
  // One frame at step 100, one from the clear, then 50 and 100 percent.
  ASSERT_EQ(shown.size(), 4u);
  const Raster black(kW, kH, PicShow::kBackground);
  EXPECT_EQ(shown[1], black);
  EXPECT_EQ(rects[1], (std::vector<PixelRect>{{0, 0, kW, kH}}));
  EXPECT_EQ(shown[2], frameAt(black, *gradient(), 77, 50));
}

TEST(PicShow, StyleTakesOnlyKnownNumbers) {
  Recorder recorder;
  PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), 0ms);
  // The rows build on each other: a refused number leaves the style set by an earlier row, so 151
  // and -1 still read 150, and 1000 reads the 0 set just before it.
  struct Case {
    int set, expected;
  } cases[] = {{150, 150}, {151, 150}, {-1, 150}, {0, 0}, {1000, 0}, {1, 1}};
  for (const Case& c : cases) {
    show.setStyle(c.set);
    EXPECT_EQ(show.style(), c.expected) << "after setting " << c.set;
  }
}

TEST(PicShow, EndsAtOnceInTheMiddleOfAPacedTransition) {
  Recorder recorder;
  {
    // One frame every 40 ms, a hundred of them: the show is ended after the first.
    PicShow show(kW, kH, recorder.onFrame(), recorder.onDone(), PicShow::kFrameDelay);
    // A hundred frames at 40 ms take about four seconds, which leaves ample time to destroy the
    // show at the end of the block while the transition is under way.
    show.setStep(1);
    ASSERT_TRUE(show.setPicture(gradient()));
    ASSERT_TRUE(show.execute());
    ASSERT_TRUE(recorder.waitFrames(1));
  }
  // The show is gone by now and adds no more frames, so fewer than 100 means that it stopped
  // early.
  EXPECT_LT(recorder.shown().size(), 100u);
  EXPECT_EQ(recorder.done(), 0) << "a stopped transition is not reported as complete";
}

}  // namespace
}  // namespace langyu::lumora
