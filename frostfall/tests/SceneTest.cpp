// The whole scene: flake sizes, restart, seeded runs, the frame composition
// rectangle by rectangle, and the settings that must not break it.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "sim/CFrostScene.h"
#include "sim/Markers.h"

namespace langyu::frostfall {
namespace {

// A desktop with some structure, so that frost and flakes show as changes.
Raster gradientDesktop(int w, int h) {
  Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Red grows with x and green with y, while blue stays at 0x40 and alpha is full. x is below
      // w, so x * 255 / w stays below 255 and no channel spills into the next.
      r.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(x * 255 / w) << 16 |
                           static_cast<std::uint32_t>(y * 255 / h) << 8 | 0x40u);
    }
  }
  return r;
}

// The desktop itself at the bottom and a few small windows.
CFrostScene::WindowSource desktopWith(int w, int h, std::vector<ScanWindow> small, int* calls = nullptr) {
  // The window list and the sizes are copied into the source, so it can outlive the arguments. The
  // counter is held by pointer and has to live as long as the scene that calls the source.
  return [=]() {
    if (calls) ++*calls;
    std::vector<ScanWindow> windows = small;
    // The list runs from the top window to the bottom one, so the desktop goes in last.
    windows.push_back({0, 0, w, h});
    return windows;
  };
}

FrostSettings busySettings() {
  FrostSettings s;
  s.flakes = 800;
  s.largestFlake = 9;
  s.windStrength = 200;
  s.crystals = 30;
  s.growth = 100;
  s.restartMinutes = 2;
  // The low byte is red and the next one green, the reverse of the pixel layout in
  // gradientDesktop.
  s.setColour(0x0000FFFF);  // yellow
  return s;
}

// Expects two rasters of the same size: the loops run over the first one's.
int countSurfaceChanges(const Raster& a, const Raster& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  }
  return n;
}

TEST(Scene, DefaultsGiveAQuarterOfSizeOneFlakesAndTheRestOneToThree) {
  CrtRandom random(7);
  // The last argument is the minute the scene starts in. Passing the same one to every frame keeps
  // the restart from coming into play.
  CFrostScene scene(FrostSettings{}, gradientDesktop(200, 150), 200, 150, desktopWith(200, 150, {}), random, 0);
  Raster frame(200, 150);
  scene.frame(0, frame.view());  // every flake is placed in its first step
  ASSERT_EQ(scene.flakes().size(), 600u);
  std::set<int> others;
  for (std::size_t i = 0; i < scene.flakes().size(); ++i) {
    // A quarter of the default 600 flakes is 150, and these are the first in the list.
    if (i < 150) {
      EXPECT_EQ(scene.flakes()[i].size, 1) << i;
    } else {
      others.insert(scene.flakes()[i].size);
    }
  }
  // Equality demands more than the right range: each of the three sizes has to turn up among the
  // other 450 flakes.
  EXPECT_EQ(others, (std::set<int>{1, 2, 3}));
  EXPECT_EQ(scene.crystals().size(), 10u);
}

TEST(Scene, ALargestSizeOfZeroOrBelowMakesEveryFlakeSizeOne) {
  for (const int largest : {0, -1, -7, -100000}) {
    FrostSettings settings;
    settings.largestFlake = largest;
    CrtRandom random(3);
    CFrostScene scene(settings, gradientDesktop(120, 90), 120, 90, desktopWith(120, 90, {}), random, 0);
    Raster frame(120, 90);
    // Enough frames for flakes to be released, settle and be placed anew, so the rule is tested
    // beyond the first placement.
    for (int i = 0; i < 200; ++i) scene.frame(0, frame.view());
    for (const CFlake& flake : scene.flakes()) {
      if (!flake.waiting()) {
        EXPECT_EQ(flake.size, 1) << largest;
      }
    }
  }
}

TEST(Scene, RestartsFromTheCleanDesktopAfterTheGivenNumberOfMinuteChanges) {
  const int w = 96, h = 72;
  int scans = 0;
  CrtRandom random(11);
  CFrostScene scene(busySettings(), gradientDesktop(w, h), w, h, desktopWith(w, h, {{20, 30, 60, 50}}, &scans),
                    random, 59);
  Raster frame(w, h);
  // The minute stays at 59, so nothing is counted however many frames pass. The frames are there
  // to gather snow and frost for the restart to clear away.
  for (int i = 0; i < 400; ++i) scene.frame(59, frame.view());
  ASSERT_GT(countSurfaceChanges(scene.working(), scene.pristine()), 50);
  // The windows are scanned once for each start of the scene, not for each frame.
  EXPECT_EQ(scans, 1);

  scene.frame(0, frame.view());  // 59 -> 0 is a change: one minute counted
  EXPECT_EQ(scene.minutesCounted(), 1);
  EXPECT_FALSE(scene.changedWhole());
  EXPECT_GT(countSurfaceChanges(scene.working(), scene.pristine()), 50);

  scene.frame(1, frame.view());  // the second change: restart
  EXPECT_EQ(scans, 2);
  EXPECT_EQ(scene.minutesCounted(), 0);
  EXPECT_TRUE(scene.changedWhole());
  // Holds only right after the restart frame, before any new flake has settled or any crystal has
  // left frost.
  EXPECT_EQ(scene.working(), scene.pristine());
  int settled = 0;
  for (std::uint8_t m : scene.markers()) settled += m == marker::kSettled;
  EXPECT_EQ(settled, 0);
  // A restart also resets the crystals: an active one starts over with four branches, an inactive
  // one has none.
  for (const CIceCrystal& crystal : scene.crystals()) EXPECT_EQ(crystal.branchCount, crystal.active() ? 4 : 0);

  // Frames within minute 1 must not count. The next two changes, to 2 and to 3, make up the second
  // interval, and the third scan comes with the latter.
  for (int i = 0; i < 50; ++i) scene.frame(1, frame.view());
  scene.frame(2, frame.view());
  EXPECT_EQ(scans, 2);
  scene.frame(3, frame.view());
  EXPECT_EQ(scans, 3);
}

TEST(Scene, ASeededRunIsReproducible) {
  const int w = 120, h = 90;
  // Each scene has its own generator. With a shared one the two would take turns drawing numbers
  // from a single sequence and drift apart.
  CrtRandom first(2024), second(2024);
  CFrostScene a(busySettings(), gradientDesktop(w, h), w, h, desktopWith(w, h, {{10, 40, 50, 70}}), first, 5);
  CFrostScene b(busySettings(), gradientDesktop(w, h), w, h, desktopWith(w, h, {{10, 40, 50, 70}}), second, 5);
  Raster frameA(w, h), frameB(w, h);
  for (int i = 0; i < 300; ++i) {
    a.frame(5, frameA.view());
    b.frame(5, frameB.view());
  }
  EXPECT_EQ(frameA, frameB);
  EXPECT_EQ(a.working(), b.working());
  EXPECT_EQ(a.markers(), b.markers());
  EXPECT_EQ(a.windAngle(), b.windAngle());
}

// Runs two scenes from the same seed: one composes from changed rectangles,
// the other copies the whole working image every frame. Their frames must be
// equal, and a screen that receives only the changed rectangles must show
// exactly that frame. Returns the number of frames with frost on the map.
int expectChangedRectanglesGiveTheFullComposition(const FrostSettings& settings, int w, int h,
                                                   const std::vector<ScanWindow>& small, int frames,
                                                   int framesPerMinute) {
  CrtRandom randomA(99), randomB(99);
  CFrostScene incremental(settings, gradientDesktop(w, h), w, h, desktopWith(w, h, small), randomA, 0);
  CFrostScene full(settings, gradientDesktop(w, h), w, h, desktopWith(w, h, small), randomB, 0);
  // The screen starts in a colour that the desktop does not contain, its blue being 0x56 and not
  // 0x40. A pixel that is missing from what the first frame sends would therefore show.
  Raster frameA(w, h), frameB(w, h), screen(w, h, 0xFF123456u);
  int framesWithFrost = 0;
  for (int i = 0; i < frames; ++i) {
    const int minute = i / framesPerMinute;
    incremental.frame(minute, frameA.view());
    // A frame changed as a whole is taken over as a whole, as after a restart. The rectangles are
    // used only for the other frames.
    if (incremental.changedWhole()) {
      screen = frameA;
    } else {
      for (const PixelRect& r : incremental.changed()) copyRect(frameA.row(0), w, screen.row(0), w, r);
    }
    // Has to come before each frame, or the second scene would compose from rectangles as well and
    // the comparison would prove nothing.
    full.invalidateFrame();
    full.frame(minute, frameB.view());
    EXPECT_EQ(frameA, frameB) << "frame " << i;
    EXPECT_EQ(screen, frameA) << "frame " << i;
    // After the first difference every later frame would differ too, so one report is enough.
    if (frameA != frameB || screen != frameA) break;
    for (std::uint8_t m : incremental.markers()) {
      if (m == marker::kFrostA || m == marker::kFrostB) {
        ++framesWithFrost;
        // One frost pixel is enough: frames are counted, not pixels.
        break;
      }
    }
  }
  return framesWithFrost;
}

// Through wind, bounces, settling, frost and restarts (at frames 400 and 800).
TEST(Scene, FramesSentByChangedRectanglesEqualTheFullComposition) {
  const std::vector<ScanWindow> small = {{10, 60, 60, 100}, {90, 20, 140, 50}, {70, 80, 110, 119}};
  // The lower bound of 300 frames keeps the test from passing on a run in which hardly any frost
  // appeared.
  EXPECT_GT(expectChangedRectanglesGiveTheFullComposition(busySettings(), 160, 120, small, 900, 200), 300);
}

// Snow that has reached the top keeps settling on itself there; frost
// shades it now and then, and the frames stay exact.
TEST(Scene, SnowPiledToTheTopKeepsTheFramesExact) {
  FrostSettings s = busySettings();
  s.flakes = 2000;
  s.largestFlake = 12;
  s.restartMinutes = 120;
  const int w = 48, h = 36;
  // At 1000 frames a minute all 700 frames fall into minute 0. No restart clears the map, so the
  // snow can pile up to the top.
  expectChangedRectanglesGiveTheFullComposition(s, w, h, {{5, 20, 20, 30}}, 700, 1000);

  // The helper keeps its scenes to itself, so the same run is repeated here with the same seed,
  // 99, to look at its final state.
  CrtRandom random(99);
  CFrostScene scene(s, gradientDesktop(w, h), w, h, desktopWith(w, h, {{5, 20, 20, 30}}), random, 0);
  Raster frame(w, h);
  for (int i = 0; i < 700; ++i) scene.frame(0, frame.view());
  int settled = 0;
  // Row 2 stands for the top, without the two edge columns. More than 24 of the remaining 46
  // pixels have to be settled.
  for (int x = 1; x < w - 1; ++x) settled += scene.markers()[2 * w + x] == marker::kSettled;
  EXPECT_GT(settled, w / 2) << "the snow reached the top";
  // With 2000 flakes the limit is 500 rectangles in the last frame. Snow landing on snow of the
  // same colour changes no pixel and must not be reported.
  EXPECT_LT(scene.changed().size(), scene.flakes().size() / 4) << "settling on settled snow sends nothing";
}

struct HardCase {
  std::string name;
  FrostSettings settings;
  // The size asked of the scene. The desktop size below is that of the captured picture and may
  // differ from it.
  int width;
  int height;
  int desktopWidth;  // 0: the capture failed
  int desktopHeight;
};

// Takes a plain function pointer, so the lambdas in the table cannot capture anything.
FrostSettings with(void (*change)(FrostSettings&)) {
  FrostSettings s;
  change(s);
  return s;
}

class SceneUnderStrain : public ::testing::TestWithParam<HardCase> {};

TEST_P(SceneUnderStrain, RunsAndStaysConsistent) {
  const HardCase& c = GetParam();
  CrtRandom random(5);
  // An empty raster stands for a capture that failed.
  const Raster desktop = c.desktopWidth ? gradientDesktop(c.desktopWidth, c.desktopHeight) : Raster();
  // The window is given in fractions of the screen so that it fits each size. On one pixel it
  // becomes {0, 0, 0, 1}, a window without width, which the scan has to bear as well.
  CFrostScene scene(c.settings, desktop, c.width, c.height,
                    desktopWith(c.width, c.height, {{c.width / 4, c.height / 2, c.width / 2, c.height}}), random, 0);
  // Sized by the scene and not by the case, so the frame fits whatever size the scene uses when it
  // is asked for 0 x 0.
  Raster frame(scene.width(), scene.height());
  // The minute runs from 0 to 2, two changes, which stays far below the default restart after 60.
  for (int i = 0; i < 300; ++i) scene.frame(i / 100, frame.view());
  EXPECT_EQ(scene.pristine().width(), scene.width());
  EXPECT_EQ(scene.pristine().height(), scene.height());
  if (c.desktopWidth == 0) {
    // Without a picture of the desktop the scene runs on opaque black.
    EXPECT_EQ(scene.pristine(), Raster(scene.width(), scene.height(), 0xFF000000u));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, SceneUnderStrain,
    ::testing::Values(
        HardCase{"NegativeLargestSize", with([](FrostSettings& s) { s.largestFlake = -50; }), 200, 150, 200, 150},
        HardCase{"FiveThousandHugeFlakes", with([](FrostSettings& s) {
                   s.flakes = 5000;
                   s.largestFlake = 100;
                   s.windStrength = 200;
                 }),
                 320, 200, 320, 200},
        HardCase{"HundredFastCrystals", with([](FrostSettings& s) {
                   s.crystals = 100;
                   s.growth = 100;
                   s.widthPercent = 100;
                   s.heightPercent = 100;
                 }),
                 200, 150, 200, 150},
        HardCase{"OutOfRangeSettingsAreClamped", with([](FrostSettings& s) {
                   s.flakes = 100000;
                   s.largestFlake = 1000;
                   s.crystals = 1000;
                   s.growth = -5;
                   s.windStrength = -9;
                 }),
                 64, 48, 64, 48},
        HardCase{"OnePixelScreen", FrostSettings{}, 1, 1, 1, 1},
        HardCase{"TwoByThreeScreen", FrostSettings{}, 2, 3, 2, 3},
        HardCase{"NoScreenAtAll", FrostSettings{}, 0, 0, 0, 0},
        HardCase{"CaptureFailed", FrostSettings{}, 120, 90, 0, 0},
        HardCase{"CaptureOfAnotherSize", FrostSettings{}, 120, 90, 60, 200}),
    [](const auto& info) { return info.param.name; });

TEST(Scene, ACaptureOfAnotherSizeSitsTopLeftOnBlack) {
  CrtRandom random(1);
  const Raster small = gradientDesktop(30, 20);
  // There is no window source here at all, and the scene has to be built without one.
  CFrostScene scene(FrostSettings{}, small, 50, 40, {}, random, 0);
  EXPECT_EQ(scene.pristine().pixel(29, 19), small.pixel(29, 19));
  EXPECT_EQ(scene.pristine().pixel(30, 19), 0xFF000000u);
  // Column 29 and row 19 are the last of the 30 x 20 picture, so one step right or down is already
  // the black filling.
  EXPECT_EQ(scene.pristine().pixel(29, 20), 0xFF000000u);
}

}  // namespace
}  // namespace langyu::frostfall
