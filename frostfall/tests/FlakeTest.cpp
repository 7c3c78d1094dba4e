// One flake at a time on a small map: placing, falling, sliding, settling and
// bouncing.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "sim/CFlake.h"
#include "sim/FlakeStamp.h"

namespace langyu::frostfall {
namespace {

using testing::SmallScene;

constexpr std::uint32_t kFlakeColour = 0xFFFFFFFFu;

// Starts in mid-air, skipping the placement and release that a waiting flake goes through, so a
// test can choose the exact spot and drift.
CFlake fallingFlake(int x, int y, int size, float drift = 0.0f) {
  CFlake flake;
  flake.x = x;
  flake.y = y;
  flake.size = size;
  flake.falling = true;
  flake.drift = drift;
  return flake;
}

TEST(Flake, AWaitingFlakeIsPlacedInTheTopRowWithTheGivenSizeAndKeepsItsDrift) {
  SmallScene scene;
  CFlake flake;
  flake.step({.spawnColumn = 17, .release = false, .pickUpWind = false, .size = 4, .wind = 0.0f}, scene.canvas);
  EXPECT_EQ(flake.x, 17);
  EXPECT_EQ(flake.y, 1);  // not released: stays, invisible
  EXPECT_EQ(flake.size, 4);
  EXPECT_FALSE(flake.falling);
  EXPECT_TRUE(scene.canvas.changed().empty());
}

TEST(Flake, SizesOneToSixFallOneOneTwoTwoThreeThreePixelsPerFrame) {
  // The table is (size + 1) / 2 in integers: size 2 gives 3 / 2 = 1, size 5 gives 6 / 2 = 3. Other
  // tests here call this distance k.
  const int expected[] = {1, 1, 2, 2, 3, 3};
  for (int size = 1; size <= 6; ++size) {
    SmallScene scene;
    CFlake flake;
    const FlakeStepInput release{.spawnColumn = 20, .release = true, .pickUpWind = false, .size = size};
    flake.step(release, scene.canvas);  // placed at y = 1, drawn, moved down
    const int first = flake.y;
    // A default input is enough once the flake is falling: it goes on from its own position, size
    // and drift.
    flake.step({}, scene.canvas);
    // The first step both places the flake at row 1 and lets it fall, so size 5 stands at 1 + 3 =
    // 4 after it and at 7 after the second.
    EXPECT_EQ(first, 1 + expected[size - 1]) << "size " << size;
    EXPECT_EQ(flake.y - first, expected[size - 1]) << "size " << size;
    EXPECT_EQ(flake.x, 20);
  }
}

TEST(Flake, GrowingDriftMovesBySizeTimesDriftTruncated) {
  SmallScene scene;
  CFlake flake = fallingFlake(10, 5, 4, 0.6f);  // dx = 2.4
  flake.step({}, scene.canvas);
  // 4 * 0.6 = 2.4 is cut to 2 whole pixels, so the flake goes from 10 to 12.
  EXPECT_EQ(flake.x, 12);
}

TEST(Flake, PicksUpTheWindOnlyWhenTold) {
  SmallScene scene;
  CFlake flake = fallingFlake(10, 5, 1, 0.0f);
  // There is wind in this input but no order to pick it up, so the drift must stay at 0.
  flake.step({.wind = 3.0f}, scene.canvas);
  EXPECT_EQ(flake.drift, 0.0f);
  flake.step({.pickUpWind = true, .wind = 3.0f}, scene.canvas);
  EXPECT_EQ(flake.drift, 3.0f);
  // The new drift counts in the same step that picks it up: size 1 times 3.0 moves the flake from
  // 10 to 13.
  EXPECT_EQ(flake.x, 13);
}

// Blocked straight below: left first, then right, then settle.
struct SlideCase {
  const char* name;
  int size;
  bool leftFree;
  bool rightFree;
  // A flake that settles goes back to waiting at (0, 0), so 0 can stand for settling as long as no
  // slide in the table ends in column 0.
  int expectedX;  // 0 when it settles
};

class FlakeSlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(FlakeSlide, TriesLeftThenRightThenSettles) {
  const SlideCase& c = GetParam();
  SmallScene scene;
  // The flake looks k rows down, at the columns x, x - k and x + k. For size 5, k is 3, so the
  // blocked spots are (20, 13) and, for the right side, (23, 13). The slide still ends at x = 19,
  // one pixel over and not three.
  const int x = 20, y = 10, k = (c.size + 1) / 2;
  scene.canvas.setMarker(x, y + k, marker::kSettled);
  if (!c.leftFree) scene.canvas.setMarker(x - k, y + k, marker::kSettled);
  if (!c.rightFree) scene.canvas.setMarker(x + k, y + k, marker::kSettled);
  // No drift, so any change of x comes from the slide alone.
  CFlake flake = fallingFlake(x, y, c.size);
  flake.step({}, scene.canvas);
  EXPECT_EQ(flake.x, c.expectedX);
  if (c.expectedX == 0) {
    EXPECT_EQ(flake.y, 0);
    EXPECT_FALSE(flake.falling);
  } else {
    EXPECT_EQ(flake.y, y + k);  // slides one pixel whatever its size, and falls on
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FlakeSlide,
                         ::testing::Values(SlideCase{"BothFreeGoesLeft", 1, true, true, 19},
                                           SlideCase{"OnlyRightFree", 1, false, true, 21},
                                           SlideCase{"NeitherFreeSettles", 1, false, false, 0},
                                           SlideCase{"WideFlakeStillSlidesOnePixelLeft", 5, true, false, 19},
                                           SlideCase{"WideFlakeStillSlidesOnePixelRight", 5, false, true, 21},
                                           SlideCase{"WideFlakeSettles", 6, false, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Flake, BelowTheMapCountsAsBlockedAndTheBlockIsClipped) {
  SmallScene scene;
  CFlake flake = fallingFlake(5, 39, 3);  // k = 2: (5, 41), (3, 41) and (7, 41) are outside
  flake.step({}, scene.canvas);
  EXPECT_EQ(flake.x, 0);
  // The 3 x 3 block around (5, 39) covers the rows 38 to 40, and the last row of a map 40 high is
  // 39. Two rows of three pixels are left.
  EXPECT_EQ(scene.count(marker::kSettled), 3 * 2);  // the 3 x 3 block without its row below the map
}

struct SettleCase {
  int size;
  // Odd for every size in the table, so the block has a middle pixel and sits evenly around the
  // flake's position.
  int side;  // the settled block is side x side
};

class FlakeSettle : public ::testing::TestWithParam<SettleCase> {};

TEST_P(FlakeSettle, MarksItsBlockAndDrawsIntoFrameAndWorkingImage) {
  const auto [size, side] = GetParam();
  SmallScene scene;
  // k is how far below the flake looks, a how far the block reaches from its centre. Size 6 has k
  // = 3, side 5 and a = 2: the block covers 18 to 22 both ways and rests right on the surface row
  // 23 without overlapping it.
  const int x = 20, y = 20, k = (size + 1) / 2, a = side / 2;
  // A full row blocks the spot below and both slides. It is marked as surface and not as settled,
  // so the count below sees only what the flake itself left.
  scene.fillRow(y + k, marker::kSurface);
  CFlake flake = fallingFlake(x, y, size);
  flake.step({}, scene.canvas);
  EXPECT_EQ(scene.count(marker::kSettled), side * side);
  EXPECT_EQ(scene.canvas.marker(x - a, y - a), marker::kSettled);
  EXPECT_EQ(scene.canvas.marker(x - a + side - 1, y - a + side - 1), marker::kSettled);
  // Settled snow has to be in the working image to last beyond this frame, and in the frame to be
  // seen in this one.
  EXPECT_EQ(scene.canvas.working().pixel(x, y), kFlakeColour);
  EXPECT_EQ(scene.frame.pixel(x, y), kFlakeColour);
  EXPECT_EQ(flake.x, 0);
  EXPECT_EQ(flake.y, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, FlakeSettle,
                         ::testing::Values(SettleCase{1, 1}, SettleCase{2, 1}, SettleCase{3, 3}, SettleCase{4, 3},
                                           SettleCase{5, 5}, SettleCase{6, 5}));

TEST(Flake, AFallingFlakeIsDrawnIntoTheFrameOnly) {
  SmallScene scene;
  CFlake flake = fallingFlake(20, 10, 3);
  flake.step({}, scene.canvas);
  // The flake is drawn before it falls, so its pixel is at the old row 10 although y has moved on
  // by the end of the step.
  EXPECT_EQ(scene.frame.pixel(20, 10), kFlakeColour);
  // A falling flake in the working image would leave a trail, since later frames are built from
  // that image.
  EXPECT_NE(scene.canvas.working().pixel(20, 10), kFlakeColour);
  EXPECT_EQ(scene.count(marker::kSettled), 0);
}

// A flake falling on from one frame to the next: what changed is one
// rectangle around both of its places, unless the wind carried it far.
struct FallOnCase {
  const char* name;
  int size;
  float drift;
  bool oneRectangle;
};

class FlakeFallingOn : public ::testing::TestWithParam<FallOnCase> {};

// The stamp's bounds are relative to the flake's position, so adding x and y gives the rectangle
// on the map.
PixelRect stampAt(int size, int x, int y) {
  const PixelRect shape = FlakeStamp(size).bounds();
  return {x + shape.x, y + shape.y, shape.width, shape.height};
}

TEST_P(FlakeFallingOn, ChangesWhereItWasAndWhereItIs) {
  const FallOnCase& c = GetParam();
  const int k = (c.size + 1) / 2;
  SmallScene scene(200, 60);
  CFlake other = fallingFlake(150, 40, 1);
  CFlake flake = fallingFlake(60, 10, c.size, c.drift);
  // The numbers 2 and 5 tell the canvas which flake is drawing, so that it can pair a flake's
  // place in one frame with its place in the next. The expected lists below have flake 2 before
  // flake 5.
  other.step({.flake = 2}, scene.canvas);
  flake.step({.flake = 5}, scene.canvas);
  // The sideways move comes before the drawing and the fall after it, so the place drawn is the
  // new x with the old y. Size 3 with drift 0.4 moves 1.2, cut to 1: it is drawn at (61, 10) and
  // then stands at (61, 12).
  const PixelRect before = stampAt(c.size, flake.x, flake.y - k);

  scene.canvas.beginFrame(scene.frame.view(), false);
  flake.step({.flake = 5}, scene.canvas);  // the other flake is not drawn again
  const PixelRect now = stampAt(c.size, flake.x, flake.y - k);
  ASSERT_EQ(now.y, before.y + k);
  // Flake 2 takes no step in this frame, yet its old place has to be reported, because the picture
  // there changes back to the background.
  const PixelRect otherBefore = stampAt(1, 150, 40);
  if (c.oneRectangle) {
    EXPECT_EQ(scene.canvas.changed(), (std::vector<PixelRect>{otherBefore, before.united(now)}));
  } else {
    // Size 10 with drift 3.0 moves 30 pixels sideways in a step, from 90 to 120, but falls only 5.
    // One rectangle around both places would be mostly unchanged pixels, so the two are sent
    // apart.
    EXPECT_EQ(scene.canvas.changed(), (std::vector<PixelRect>{otherBefore, before, now}));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, FlakeFallingOn,
                         ::testing::Values(FallOnCase{"SizeOneStraightDown", 1, 0.0f, true},
                                           FallOnCase{"SizeThreeDriftingRight", 3, 0.4f, true},
                                           FallOnCase{"SizeSixDriftingLeft", 6, -0.5f, true},
                                           FallOnCase{"LargeFlakeCarriedFarByTheWind", 10, 3.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct BounceCase {
  const char* name;
  int x;
  float drift;
  int blockedColumn;  // -1: none
  int expectedX;
  float expectedDrift;
};

class FlakeBounce : public ::testing::TestWithParam<BounceCase> {};

// When the way sideways is blocked, the flake keeps its column and its drift is multiplied by
// -0.5, so 2.0 becomes -1.0 and -3.0 becomes 1.5.
TEST_P(FlakeBounce, FlipsAndHalvesTheDrift) {
  const BounceCase& c = GetParam();
  SmallScene scene;
  const int y = 10;
  // The marker is in the flake's own row: the sideways move is tested before the fall, at the
  // height where the flake stands.
  if (c.blockedColumn >= 0) scene.canvas.setMarker(c.blockedColumn, y, marker::kSurface);
  CFlake flake = fallingFlake(c.x, y, 1, c.drift);
  flake.step({}, scene.canvas);
  EXPECT_EQ(flake.x, c.expectedX);
  EXPECT_FLOAT_EQ(flake.drift, c.expectedDrift);
}

// The edge rows aim just outside a map 40 wide: 38 + 2 = 40 and 2 - 3 = -1. The rows below one
// pixel fit a target cut to a whole column: 10 - 0.5 = 9.5 names column 9, so a marker there
// causes a bounce although the flake would not have moved, while 10 + 0.9 names its own column 10
// and a marker in 11 goes unnoticed.
INSTANTIATE_TEST_SUITE_P(
    Table, FlakeBounce,
    ::testing::Values(BounceCase{"RightEdge", 38, 2.0f, -1, 38, -1.0f},
                      BounceCase{"LeftEdge", 2, -3.0f, -1, 2, 1.5f},
                      BounceCase{"OccupiedPixel", 10, 2.0f, 12, 10, -1.0f},
                      BounceCase{"FreePixelMoves", 10, 2.0f, -1, 12, 2.0f},
                      BounceCase{"SubPixelLeftwardTestsTheLeftNeighbourAndStays", 10, -0.5f, -1, 10, -0.5f},
                      BounceCase{"SubPixelLeftwardBouncesOffItsLeftNeighbour", 10, -0.5f, 9, 10, 0.25f},
                      BounceCase{"SubPixelRightwardNeverMoves", 10, 0.9f, 11, 10, 0.9f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Flake, ASizeBelowOneNeverFallsAndNeverCrashes) {
  SmallScene scene(8, 8);
  for (int size : {0, -1, -3, -100}) {
    CFlake flake;
    for (int i = 0; i < 5; ++i) {
      flake.step({.spawnColumn = 4, .release = true, .size = size}, scene.canvas);
      // The fall of (size + 1) / 2 is 0 for the sizes 0 and -1, but -1 for -3 and -49 for -100.
      // Such a flake may stay or go up, so the test only demands that it never gets below the
      // starting row.
      EXPECT_LE(flake.y, 1) << size;
    }
  }
}

}  // namespace
}  // namespace langyu::frostfall
