// One crystal at a time on a small map: where it may start, how its branches
// draw, split and die, and when it ends.
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "SceneFixture.h"
#include "sim/CIceCrystal.h"

namespace langyu::frostfall {
namespace {

using testing::SmallScene;

constexpr std::uint32_t rgb(int r, int g, int b) {
  return 0xFF000000u | static_cast<std::uint32_t>(r) << 16 | static_cast<std::uint32_t>(g) << 8 |
         static_cast<std::uint32_t>(b);
}

// Growth is ten times the step length, so the default of 10 gives one pixel per step. Angle 0
// points down, and with a spread of 0 the side points fall on the branch's own line.
CrystalStepInput startAt(int x, int y, int family, float growth = 10.0f) {
  return {.spawnX = x, .spawnY = y, .growth = growth, .branchLength = 8, .family = family,
          .startAngles = {0.0f, 1.0f, 2.0f, 3.0f}, .spread = 0.0f};
}

// A crystal growing on a map that is surface everywhere, its branches at the
// given tips, all pointing down, one pixel per step.
CIceCrystal growingCrystal(int branches, float firstX = 10.5f) {
  CIceCrystal crystal;
  // The fields are filled in directly instead of through a starting step, so a test can choose
  // tips, counters and branch count freely.
  crystal.origin = {10.0f, 10.0f};
  crystal.family = marker::kFrostA;
  crystal.branchCount = branches;
  crystal.branchLength = 8;
  crystal.stepLength = 1.0f;
  // One column per branch, so that growing side by side they don't run into each other's frost;
  // the half puts each tip in the middle of its pixel.
  for (int b = 0; b < branches; ++b) crystal.tips[b] = {firstX + static_cast<float>(b), 20.5f};
  return crystal;
}

struct StartCase {
  std::string name;
  std::uint8_t under;
  int family;
  bool starts;
};

class CrystalStart : public ::testing::TestWithParam<StartCase> {};

TEST_P(CrystalStart, OnlyOnSurfaceOrTheOtherFamilysFrost) {
  const StartCase& c = GetParam();
  SmallScene scene;
  scene.canvas.setMarker(12, 7, c.under);
  CIceCrystal crystal;
  crystal.step(startAt(12, 7, c.family, 5.0f), scene.canvas);
  EXPECT_EQ(crystal.active(), c.starts);
  // The family is taken over even when the start is refused, unlike with a spawn point outside the
  // map, tested below.
  EXPECT_EQ(crystal.family, c.family);
  if (c.starts) {
    EXPECT_EQ(crystal.origin, (CFloatPoint{12.0f, 7.0f}));
    EXPECT_EQ(crystal.branchCount, 4);
    EXPECT_FLOAT_EQ(crystal.stepLength, 0.5f);
    EXPECT_EQ(crystal.tips[3], crystal.origin);
    EXPECT_EQ(crystal.angles[2], 2.0f);
  }
  EXPECT_EQ(scene.canvas.working().pixel(12, 7), 0xFF204060u);  // starting draws nothing
}

// 199 and 198 serve both as family numbers and as the markers their frost leaves, so own frost
// means a marker equal to the family.
INSTANTIATE_TEST_SUITE_P(Table, CrystalStart,
                         ::testing::Values(StartCase{"FreeA", marker::kFree, 199, false},
                                           StartCase{"SurfaceA", marker::kSurface, 199, true},
                                           StartCase{"OwnFrostA", marker::kFrostA, 199, false},
                                           StartCase{"OtherFrostA", marker::kFrostB, 199, true},
                                           StartCase{"SettledA", marker::kSettled, 199, false},
                                           StartCase{"FreeB", marker::kFree, 198, false},
                                           StartCase{"SurfaceB", marker::kSurface, 198, true},
                                           StartCase{"OwnFrostB", marker::kFrostB, 198, false},
                                           StartCase{"OtherFrostB", marker::kFrostA, 198, true},
                                           StartCase{"SettledB", marker::kSettled, 198, false}),
                         [](const auto& info) { return info.param.name; });

TEST(Crystal, ASpawnPointOutsideTheMapChangesNothing) {
  SmallScene scene;
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  CIceCrystal crystal;
  // Column 40 is one past the last, 39. Nothing is taken over from such an input: the family stays
  // 199 though 198 was asked for.
  crystal.step(startAt(40, 3, 198), scene.canvas);
  EXPECT_FALSE(crystal.active());
  EXPECT_EQ(crystal.family, 199);
}

struct FrostColourCase {
  std::string name;
  int family;
  std::uint32_t under;
  std::uint32_t bright;
  std::uint32_t shade;
};

class FrostColour : public ::testing::TestWithParam<FrostColourCase> {};

TEST_P(FrostColour, BrightensTheNewPixelAndShadesTheSidePoints) {
  const FrostColourCase& c = GetParam();
  SmallScene scene(40, 40, c.under);
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  CIceCrystal crystal;
  crystal.step(startAt(20, 20, c.family), scene.canvas);  // step length 1, branch 0 straight down
  ASSERT_TRUE(crystal.active());
  // The first step only placed the crystal; this one moves branch 0 from (20, 20) to (20, 21) and
  // draws.
  crystal.step({}, scene.canvas);
  EXPECT_EQ(scene.canvas.working().pixel(20, 21), c.bright);
  EXPECT_EQ(scene.canvas.marker(20, 21), c.family);
  // With no spread both side points lie 2 pixels along the branch from the old tip.
  EXPECT_EQ(scene.canvas.working().pixel(20, 22), c.shade);
  EXPECT_EQ(scene.canvas.marker(20, 22), marker::kSurface);  // side points leave the map alone
}

// The bright colour is the old pixel plus 60 per channel, held to 255 in family A and to 200, 200,
// 210 in family B; the shade is 40 below it. So (250, 100, 160) in family B gives 310, 160, 220,
// capped to (200, 160, 210), and a shade of (160, 120, 170).
INSTANTIATE_TEST_SUITE_P(
    Table, FrostColour,
    ::testing::Values(FrostColourCase{"WhiteStaysWhiteInFamilyA", 199, rgb(255, 255, 255), rgb(255, 255, 255),
                                      rgb(215, 215, 215)},
                      FrostColourCase{"WhiteTurnsBlueGreyInFamilyB", 198, rgb(255, 255, 255), rgb(200, 200, 210),
                                      rgb(160, 160, 170)},
                      FrostColourCase{"DarkPixelGainsSixtyInFamilyA", 199, rgb(10, 20, 30), rgb(70, 80, 90),
                                      rgb(30, 40, 50)},
                      FrostColourCase{"DarkPixelGainsSixtyInFamilyB", 198, rgb(10, 20, 30), rgb(70, 80, 90),
                                      rgb(30, 40, 50)},
                      FrostColourCase{"FamilyBCapsEachChannel", 198, rgb(250, 100, 160), rgb(200, 160, 210),
                                      rgb(160, 120, 170)},
                      FrostColourCase{"BlackGainsSixty", 199, rgb(0, 0, 0), rgb(60, 60, 60), rgb(20, 20, 20)}),
    [](const auto& info) { return info.param.name; });

TEST(Crystal, SidePointsOnItsOwnFrostAreNotShaded) {
  SmallScene scene(40, 40, rgb(0, 0, 0));
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  // Set after the fill, which would overwrite it. Without this marker the pixel would turn (20,
  // 20, 20), as in the BlackGainsSixty row.
  scene.canvas.setMarker(20, 22, marker::kFrostA);
  CIceCrystal crystal;
  crystal.step(startAt(20, 20, marker::kFrostA), scene.canvas);
  crystal.step({}, scene.canvas);
  EXPECT_EQ(scene.canvas.working().pixel(20, 22), rgb(0, 0, 0));
}

TEST(Crystal, FrostOfOneFamilyGrowsOverTheOtherButNotOverItsOwn) {
  for (const auto& [family, frost, grows] :
       {std::tuple{199, marker::kFrostB, true}, std::tuple{199, marker::kFrostA, false},
        std::tuple{198, marker::kFrostA, true}, std::tuple{198, marker::kFrostB, false}}) {
    SmallScene scene;
    scene.canvas.fillMarkers({0, 0, 40, 40}, frost);
    CIceCrystal crystal;
    // Set up by hand, since a starting step on the crystal's own frost would be refused.
    crystal.family = family;
    crystal.origin = {20.0f, 20.0f};
    crystal.branchCount = 4;
    crystal.stepLength = 1.0f;
    // All four tips head for pixel (20, 21), so one branch that can grow there is enough to keep
    // the crystal active.
    for (int b = 0; b < 4; ++b) crystal.tips[b] = {20.5f, 20.5f};
    crystal.step({}, scene.canvas);
    EXPECT_EQ(crystal.stepCounters[0], grows ? 1 : 0) << family << " over " << int(frost);
    EXPECT_EQ(crystal.active(), grows) << family << " over " << int(frost);
  }
}

TEST(Crystal, ABlockedBranchDiesAndACrystalWithAllBranchesBlockedEnds) {
  SmallScene scene;
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  scene.fillRow(21, marker::kSettled);
  CIceCrystal crystal = growingCrystal(4);
  // Branches 0 to 2 run into the settled row below; this one steps from column 39 to 40 and so off
  // the map. Either way the branch must end up dead, with its tip reset.
  crystal.tips[3] = {39.5f, 20.5f};
  crystal.angles[3] = 1.5707964f;  // to the right, off the map
  crystal.step({}, scene.canvas);
  EXPECT_FALSE(crystal.active());
  for (int b = 0; b < 4; ++b) {
    EXPECT_TRUE(crystal.dead[b]);
    EXPECT_EQ(crystal.tips[b], CFloatPoint{});
  }
}

TEST(Crystal, ABranchThatCompletesItsLengthSplitsAndTheNewBranchGrowsInTheSameStep) {
  SmallScene scene;
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  CIceCrystal crystal = growingCrystal(4);
  // One short of the branch length of 8, so this step completes it. The old branch turns by minus
  // the split angle and counts from 0 again; the new one takes slot 4 with plus the angle and has
  // grown once by the end of the step.
  crystal.stepCounters[0] = 7;
  crystal.step({}, scene.canvas);
  EXPECT_EQ(crystal.branchCount, 5);
  EXPECT_EQ(crystal.stepCounters[0], 0);
  EXPECT_FLOAT_EQ(crystal.angles[0], -CIceCrystal::kSplitAngle);
  EXPECT_FLOAT_EQ(crystal.angles[4], CIceCrystal::kSplitAngle);
  EXPECT_EQ(crystal.stepCounters[4], 1);  // grew from the split point already
  EXPECT_TRUE(crystal.active());
}

TEST(Crystal, ASplitTakesTheFirstDeadSlot) {
  SmallScene scene;
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  CIceCrystal crystal = growingCrystal(4);
  // A dead slot below the branch count: the split reuses it, and the count stays 4 instead of
  // rising to 5.
  crystal.dead[2] = 1;
  crystal.tips[2] = {};
  crystal.stepCounters[0] = 7;
  crystal.step({}, scene.canvas);
  EXPECT_EQ(crystal.branchCount, 4);
  EXPECT_FALSE(crystal.dead[2]);
  EXPECT_FLOAT_EQ(crystal.angles[2], CIceCrystal::kSplitAngle);
  EXPECT_EQ(crystal.stepCounters[2], 1);
}

TEST(Crystal, With63BranchesItEndsWhenAnyBranchCompletesItsLength) {
  for (const int branches : {62, 63}) {
    // 63 tips one column apart, starting at 10.5, reach 72.5, which a map of 40 columns couldn't
    // hold.
    SmallScene scene(100, 40);
    scene.canvas.fillMarkers({0, 0, 100, 40}, marker::kSurface);
    CIceCrystal crystal = growingCrystal(branches, 10.5f);
    // Branch 5 completes its length in this step. With 62 branches it splits and makes 63; with 63
    // the crystal ends instead of splitting.
    crystal.stepCounters[5] = 7;
    crystal.step({}, scene.canvas);
    if (branches == 63) {
      EXPECT_FALSE(crystal.active()) << "every other branch still lives, yet it ends";
      EXPECT_FALSE(crystal.dead[6]);
    } else {
      EXPECT_TRUE(crystal.active());
      EXPECT_EQ(crystal.branchCount, 63);
    }
  }
}

TEST(Crystal, GrowthZeroNeverLeavesItsPixelAndNeverEnds) {
  SmallScene scene;
  scene.canvas.fillMarkers({0, 0, 40, 40}, marker::kSurface);
  const Raster before = scene.canvas.working();
  CIceCrystal crystal;
  crystal.step(startAt(20, 20, 199, 0.0f), scene.canvas);
  // A step length of 0 leaves the tips where they are: 1000 steps, far more than the branch length
  // of 8, neither end the crystal nor draw anything.
  for (int i = 0; i < 1000; ++i) crystal.step({}, scene.canvas);
  EXPECT_TRUE(crystal.active());
  EXPECT_EQ(scene.canvas.working(), before);
}

}  // namespace
}  // namespace langyu::frostfall
