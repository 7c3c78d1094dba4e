// A scene shown in a window of another size: every window pixel shows the
// scene pixel under its centre, and only the reached pixels are rewritten.
#include <gtest/gtest.h>

#include "shell/ScaledView.h"

namespace langyu::frostfall {
namespace {

Raster numbered(int w, int h) {
  Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    // Each pixel carries its own position, so a sampled value tells where it came from: 15045 is
    // column 45 in row 15. This is unambiguous up to a width of 1000.
    for (int x = 0; x < w; ++x) r.setPixel(x, y, static_cast<std::uint32_t>(y * 1000 + x));
  }
  return r;
}

TEST(ScaledView, WholeUpdateSamplesTheCentreOfEachWindowPixel) {
  Raster scene = numbered(100, 60);
  Raster window(10, 6, 0);
  const ScaledView view(100, 60, 10, 6);
  const auto written = view.update(scene.view(), window.view(), {}, true);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(window.pixel(0, 0), 5u * 1000 + 5);
  // The scale is 10 both ways, so the centre of window pixel (9, 5) is 9.5 * 10 = 95 and 5.5 * 10
  // = 55.
  EXPECT_EQ(window.pixel(9, 5), 55u * 1000 + 95);
}

TEST(ScaledView, AChangedRectangleRewritesOnlyTheWindowPixelsItReaches) {
  Raster scene = numbered(100, 60);
  Raster window(10, 6, 0xEEu);
  const ScaledView view(100, 60, 10, 6);
  const auto written = view.update(scene.view(), window.view(), {{42, 17, 3, 2}}, false);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0], (PixelRect{4, 1, 1, 1}));
  // The pixel is rewritten because the change touches its area, columns 40 to 49 and rows 10 to
  // 19. Its sample at (45, 15) lies outside the changed rectangle, which covers columns 42 to 44
  // and rows 17 to 18.
  EXPECT_EQ(window.pixel(4, 1), 15u * 1000 + 45);
  EXPECT_EQ(window.pixel(5, 1), 0xEEu);
}

TEST(ScaledView, EnlargingRepeatsPixelsAndReachesEveryCopy) {
  Raster scene = numbered(4, 4);
  Raster window(8, 8, 0xEEu);
  const ScaledView view(4, 4, 8, 8);
  view.update(scene.view(), window.view(), {{1, 1, 1, 1}}, false);
  // At twice the size, scene pixel (1, 1) fills window columns and rows 2 and 3, all four pixels
  // showing 1 * 1000 + 1.
  for (int y = 2; y < 4; ++y) {
    for (int x = 2; x < 4; ++x) EXPECT_EQ(window.pixel(x, y), 1001u);
  }
  EXPECT_EQ(window.pixel(1, 2), 0xEEu);
  EXPECT_EQ(window.pixel(4, 2), 0xEEu);
}

}  // namespace
}  // namespace langyu::frostfall
