#include "show/SlideScheduler.h"

#include <gtest/gtest.h>

namespace langyu::lumora {
namespace {

TEST(SlideScheduler, ShowStartsWithStyleFourAfterEveryProcessStart) {
  // The first draw below 150 is 0, so a second one is made: 4.
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(3, random);
  EXPECT_EQ(scheduler.style(), 4);
  EXPECT_EQ(scheduler.pictureIndex(), 0);
  // A later start keeps drawing from the same generator.
  scheduler.start(3, random);
  EXPECT_EQ(scheduler.style(), 129);
}

TEST(SlideScheduler, ChoosesPictureAndStyleByTheTwoOrders) {
  // From a fresh start (style 4, seed after two draws), one tick with a list of 10.
  struct Case {
    bool picturesInOrder, stylesInOrder;
    SlideChoice expected;
    int indexAfter;
  } cases[] = {
      {true, true, {0, 5}, 1},      // both in order
      {true, false, {0, 129}, 1},   // a style drawn below 150
      {false, true, {8, 5}, 9},     // a picture drawn below 10
      {false, false, {8, 30}, 9},   // the picture is drawn before the style
  };
  for (const Case& c : cases) {
    ShowRandom random;
    SlideScheduler scheduler;
    scheduler.start(10, random);
    const std::optional<SlideChoice> choice = scheduler.next(c.picturesInOrder, c.stylesInOrder, random);
    ASSERT_TRUE(choice.has_value());
    EXPECT_EQ(*choice, c.expected) << c.picturesInOrder << c.stylesInOrder;
    EXPECT_EQ(scheduler.pictureIndex(), c.indexAfter);
    EXPECT_EQ(scheduler.style(), c.expected.style);
  }
}

TEST(SlideScheduler, InOrderPicturesWrapAndStyleOneFollowsOneHundredFifty) {
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(3, random);
  std::vector<SlideChoice> seen;
  for (int tick = 0; tick < 150; ++tick) {
    const std::optional<SlideChoice> choice = scheduler.next(true, true, random);
    ASSERT_TRUE(choice.has_value()) << tick;
    seen.push_back(*choice);
    scheduler.waited(true);
  }
  // Pictures 0, 1, 2, 0, ...; styles 5, 6, ..., 150, 1, 2, ...
  for (int tick = 0; tick < 150; ++tick) {
    EXPECT_EQ(seen[tick].pictureIndex, tick % 3) << tick;
    EXPECT_EQ(seen[tick].style, (4 + tick) % 150 + 1) << tick;
  }
  EXPECT_EQ(seen[145].style, 150);
  EXPECT_EQ(seen[146].style, 1);
  EXPECT_EQ(random.seed(), 134775814u) << "in order, nothing more is drawn";
}

TEST(SlideScheduler, InOrderListThatIsDoneChoosesNothingUntilTheWait) {
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(1, random);
  ASSERT_TRUE(scheduler.next(true, false, random).has_value());
  const std::uint32_t seed = random.seed();
  // Ticks before the wait find the list done: no choice, no draw, no style change.
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(scheduler.next(true, false, random).has_value());
  EXPECT_EQ(random.seed(), seed);
  scheduler.waited(true);
  EXPECT_EQ(scheduler.next(true, false, random)->pictureIndex, 0);
}

TEST(SlideScheduler, EmptyList) {
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(0, random);
  // In order nothing is ever chosen; at random the draw below 0 gives line 0,
  // which the window finds missing.
  EXPECT_FALSE(scheduler.next(true, true, random).has_value());
  scheduler.waited(true);
  EXPECT_FALSE(scheduler.next(true, true, random).has_value());
  const std::optional<SlideChoice> random0 = scheduler.next(false, true, random);
  ASSERT_TRUE(random0.has_value());
  EXPECT_EQ(random0->pictureIndex, 0);
  EXPECT_EQ(random0->style, 5);
}

TEST(SlideScheduler, WaitStep) {
  struct Case {
    bool picturesInOrder;
    int count, ticks;  // ticks made before the wait
    int indexAfterWait;
  } cases[] = {
      {true, 2, 2, 0},   // the last picture was shown: back to the first
      {true, 3, 2, 2},   // not yet done
      {false, 2, 2, 2},  // at random the index is left as it is
  };
  for (const Case& c : cases) {
    ShowRandom random;
    SlideScheduler scheduler;
    scheduler.start(c.count, random);
    for (int i = 0; i < c.ticks; ++i) {
      scheduler.next(true, true, random);
      if (i + 1 < c.ticks) scheduler.waited(true);
    }
    scheduler.waited(c.picturesInOrder);
    EXPECT_EQ(scheduler.pictureIndex(), c.indexAfterWait) << c.picturesInOrder << " " << c.count;
  }
}

TEST(SlideScheduler, StyleOneFollowsOneHundredFiftyWithPicturesAtRandomToo) {
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(5, random);
  for (int i = 0; i < 145; ++i) {
    scheduler.next(true, true, random);
    scheduler.waited(true);
  }
  EXPECT_EQ(scheduler.style(), 149);
  scheduler.next(false, true, random);
  EXPECT_EQ(scheduler.style(), 150);
  scheduler.waited(false);
  EXPECT_EQ(scheduler.style(), 0);
  EXPECT_EQ(scheduler.next(false, true, random)->style, 1);
}

TEST(SlideScheduler, RandomStylesRunFromZeroTo149) {
  // Style 0 (drawn by the owner) can be drawn; 150 never is.
  ShowRandom random;
  SlideScheduler scheduler;
  scheduler.start(5, random);
  bool sawZero = false;
  for (int i = 0; i < 3000; ++i) {
    const int style = scheduler.next(false, false, random)->style;
    ASSERT_GE(style, 0);
    ASSERT_LT(style, 150);
    sawZero |= style == 0;
    scheduler.waited(false);
  }
  EXPECT_TRUE(sawZero);
}

}  // namespace
}  // namespace langyu::lumora
