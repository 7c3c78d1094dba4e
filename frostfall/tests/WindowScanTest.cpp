// The window scan's rules on synthetic window lists, on a 100 x 80 map whose
// 60 % thresholds are 60 and 48 pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/Markers.h"
#include "sim/WindowScan.h"

namespace langyu::frostfall {
namespace {

// The sides differ, so a scan that swapped x with y, or the width limit with the height limit,
// would fail the table below.
constexpr int kW = 100;
constexpr int kH = 80;

ScanWindow window(int left, int top, int right, int bottom, std::vector<ScanWindow> children = {}) {
  return ScanWindow(left, top, right, bottom, std::move(children));
}
// Takes a copy, so it can wrap a window() call inside the table. Only the outer window gets the
// flag; its children stay as built, so the cases with children show that the parent's flag alone
// is enough to skip them.
ScanWindow hidden(ScanWindow w) {
  w.visible = false;
  return w;
}
ScanWindow minimised(ScanWindow w) {
  w.minimised = true;
  return w;
}

// A rectangle in map pixels with right and bottom outside it: {10, 10, 40, 30} covers 30 x 20
// pixels. It must lie inside the map, because expectedMap writes without a bounds check.
struct Area {
  int left, top, right, bottom;
};
// The one-pixel frame: rows 0 and 79, columns 0 and 99. The strips share the corner pixels, which
// does no harm since they are all given the same mark.
const std::vector<Area> kEdge = {{0, 0, kW, 1}, {0, kH - 1, kW, kH}, {0, 0, 1, kH}, {kW - 1, 0, kW, kH}};

std::vector<std::uint8_t> expectedMap(const std::vector<Area>& marked) {
  std::vector<std::uint8_t> map(kW * kH, marker::kFree);
  for (const Area& a : marked) {
    for (int y = a.top; y < a.bottom; ++y) {
      for (int x = a.left; x < a.right; ++x) map[y * kW + x] = marker::kSurface;
    }
  }
  return map;
}

// The name becomes the end of the test's name, so it must be unique in the table and free of
// spaces and punctuation. percent stands last so that a case can leave it out.
struct ScanCase {
  std::string name;
  std::vector<ScanWindow> windows;
  std::vector<Area> marked;
  int percent = 60;
};

class WindowScanRules : public ::testing::TestWithParam<ScanCase> {};

TEST_P(WindowScanRules, MarksExactlyTheSurface) {
  const ScanCase& c = GetParam();
  std::vector<std::uint8_t> map(kW * kH, marker::kSettled);  // the scan clears what was there
  scanWindows(map, kW, kH, c.percent, c.percent, c.windows);
  // Compares the whole map, so a stray mark fails a case just as a missing one does.
  EXPECT_EQ(map, expectedMap(c.marked));
}

std::vector<Area> withEdge(std::vector<Area> areas) {
  areas.insert(areas.end(), kEdge.begin(), kEdge.end());
  return areas;
}

// A window is marked whole only if both sides are below their limits: 59 x 47 is, while 60 x 10
// and 10 x 48 are not. Size is judged before clipping: the window at 30, 40 counts as screen-sized
// though only 70 x 40 of it is on the map, and the one from 95, 75 to 130, 90 marks just a 5 x 5
// corner. At 0 percent no window is below the limit, yet the screen-sized one still gives the
// edge.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowScanRules,
    ::testing::Values(
        ScanCase{"SmallWindowWhole", {window(10, 10, 40, 30)}, {{10, 10, 40, 30}}},
        ScanCase{"AsWideAsTheThresholdIsNotSmall", {window(0, 0, 60, 10)}, {}},
        ScanCase{"AsHighAsTheThresholdIsNotSmall", {window(0, 0, 10, 48)}, {}},
        ScanCase{"JustBelowBothThresholds", {window(0, 0, 59, 47)}, {{0, 0, 59, 47}}},
        ScanCase{"LargeWindowShowsItsSmallChildren",
                 {window(0, 0, 90, 70, {window(5, 5, 15, 15), window(20, 20, 30, 25)})},
                 {{5, 5, 15, 15}, {20, 20, 30, 25}}},
        ScanCase{"SmallWindowIsMarkedWithoutLookingAtChildren",
                 {window(10, 10, 20, 20, {window(50, 50, 55, 55)})},
                 {{10, 10, 20, 20}}},
        ScanCase{"HiddenWindowSkippedWithItsChildren",
                 {hidden(window(10, 10, 20, 20)), hidden(window(0, 0, 90, 70, {window(5, 5, 15, 15)}))},
                 {}},
        ScanCase{"MinimisedWindowSkippedWithItsChildren",
                 {minimised(window(10, 10, 20, 20)), minimised(window(0, 0, 90, 70, {window(5, 5, 15, 15)}))},
                 {}},
        ScanCase{"HiddenChildSkipped", {window(0, 0, 90, 70, {hidden(window(5, 5, 15, 15))})}, {}},
        ScanCase{"ScreenSizedWindowGivesTheEdgeAndItsChildren",
                 {window(0, 0, kW, kH, {window(20, 20, 30, 30)})},
                 withEdge({{20, 20, 30, 30}})},
        ScanCase{"ScreenSizeCountsWhereverTheWindowIs", {window(30, 40, 30 + kW, 40 + kH)}, kEdge},
        ScanCase{"OnePixelShortOfTheScreenIsNotTheScreen", {window(0, 0, kW, kH - 1)}, {}},
        ScanCase{"CoveredWindowsAreMarkedAllTheSame",
                 {window(10, 10, 30, 30), window(15, 15, 35, 35), window(0, 0, kW, kH)},
                 withEdge({{10, 10, 30, 30}, {15, 15, 35, 35}})},
        ScanCase{"ClippedToTheMap", {window(-5, -5, 10, 10), window(95, 75, 130, 90)},
                 {{0, 0, 10, 10}, {95, 75, 100, 80}}},
        ScanCase{"ZeroThresholdsLeaveOnlyTheEdge",
                 {window(10, 10, 20, 20), window(0, 0, kW, kH)},
                 kEdge,
                 0},
        ScanCase{"EmptyListMarksNothing", {}, {}}),
    [](const ::testing::TestParamInfo<ScanCase>& info) { return info.param.name; });

}  // namespace
}  // namespace langyu::frostfall
