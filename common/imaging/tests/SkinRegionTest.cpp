/*
 * Checks that BuildSkinRegion covers exactly the pixels isSkinKeyPixel does not mark, and that its
 * rectangles have the banded form QRegion::setRects needs. Hand-made skins pin down the rectangles
 * themselves; random skins go through expectExactRegion, which compares the result with a slow
 * region united pixel by pixel and then calls expectBanded. The last test takes the overload that
 * loads a picture from a path.
 */
#include <gtest/gtest.h>

#include <random>

#include "TestPictures.h"
#include "imaging/SkinRegion.h"
#include "testsupport/TempDir.h"

using langyu::Outcome;
using namespace langyu::imaging;
using namespace langyu::imaging::testing;
using langyu::testing::TempDir;

namespace {

constexpr std::uint32_t kKey = 0xFF585858u;

// The region by definition: one pixel at a time, united.
QRegion pixelByPixelRegion(const Picture& skin) {
  QRegion region;
  for (int y = 0; y < skin.height(); ++y)
    for (int x = 0; x < skin.width(); ++x)
      if (!isSkinKeyPixel(skin.pixel(x, y))) region += QRect(x, y, 1, 1);
  return region;
}

// The form QRegion::setRects requires: y-x sorted bands of equal height,
// rectangles in a band neither touching nor overlapping; and no two adjacent
// bands with the same runs (they would be one band).
void expectBanded(const std::vector<QRect>& rects) {
  for (std::size_t i = 0; i < rects.size(); ++i) {
    ASSERT_FALSE(rects[i].isEmpty());
    if (i == 0) continue;
    const QRect& a = rects[i - 1];
    const QRect& b = rects[i];
    if (a.top() == b.top()) {
      ASSERT_EQ(a.height(), b.height());
      // QRect's right() is the last column inside, so one column must stay free between
      // neighbours. Rectangles of columns 0 to 1 and 3 to 5 pass, as 1 + 1 < 3; starting the
      // second at column 2 would fail, since the two should be one.
      ASSERT_LT(a.right() + 1, b.left()) << "touching rectangles in one band";
    } else {
      ASSERT_GE(b.top(), a.bottom() + 1) << "bands overlap or are out of order";
    }
  }
  // Group into bands and compare neighbours.
  std::vector<std::pair<QRect, std::vector<std::pair<int, int>>>> bands;
  for (const QRect& r : rects) {
    // A new top edge starts a new band. The band keeps its first rectangle for top and height,
    // which the loop above has shown to be equal across the band.
    if (bands.empty() || bands.back().first.top() != r.top()) bands.push_back({r, {}});
    bands.back().second.push_back({r.left(), r.right()});
  }
  for (std::size_t i = 1; i < bands.size(); ++i) {
    // Equal runs are allowed when empty rows lie between the bands; only directly adjacent ones
    // had to be merged.
    const bool adjacent = bands[i].first.top() == bands[i - 1].first.bottom() + 1;
    ASSERT_FALSE(adjacent && bands[i].second == bands[i - 1].second) << "bands not merged at y " << bands[i].first.top();
  }
}

void expectExactRegion(const Picture& skin) {
  const QRegion region = BuildSkinRegion(skin).toQRegion();
  // The scan runs one pixel beyond each edge, to catch a region that spills over the picture.
  for (int y = -1; y <= skin.height(); ++y) {
    for (int x = -1; x <= skin.width(); ++x) {
      const bool inside = x >= 0 && y >= 0 && x < skin.width() && y < skin.height();
      const bool expected = inside && !isSkinKeyPixel(skin.pixel(x, y));
      ASSERT_EQ(region.contains(QPoint(x, y)), expected) << "pixel " << x << "," << y;
    }
  }
  // The scan above looks at the picture and its border, while the difference of the two regions
  // also shows anything lying farther out.
  EXPECT_TRUE(region.xored(pixelByPixelRegion(skin)).isEmpty());
  expectBanded(BuildSkinRegion(skin).rects);
}

TEST(SkinRegion, EdgeCases) {
  struct Case {
    const char* name;
    std::function<void(Picture&)> paint;
    std::vector<QRect> rects;
  } cases[] = {
      {"no key pixel gives the plain rectangle", [](Picture&) {}, {QRect(0, 0, 6, 4)}},
      {"RGB(88, 88, 89) stays", [](Picture& p) { p.setPixel(2, 1, 0xFF585859u); }, {QRect(0, 0, 6, 4)}},
      {"RGB(89, 88, 88) stays", [](Picture& p) { p.setPixel(2, 1, 0xFF595858u); }, {QRect(0, 0, 6, 4)}},
      {"a key pixel in the last column is cut", [](Picture& p) { p.setPixel(5, 3, kKey); },
       {QRect(0, 0, 6, 3), QRect(0, 3, 5, 1)}},
      {"alpha is ignored", [](Picture& p) { p.setPixel(0, 0, 0x00585858u); },
       {QRect(1, 0, 5, 1), QRect(0, 1, 6, 3)}},
      {"a key column splits every row; equal rows form one band",
       [](Picture& p) { for (int y = 0; y < 4; ++y) p.setPixel(2, y, kKey); },
       {QRect(0, 0, 2, 4), QRect(3, 0, 3, 4)}},
      {"a fully keyed picture has an empty region",
       [](Picture& p) { std::fill(p.pixels().begin(), p.pixels().end(), kKey); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Picture skin(6, 4, 0xFF10A040u);
    c.paint(skin);
    // The comparison includes the order of the rectangles: top to bottom, then left to right.
    EXPECT_EQ(BuildSkinRegion(skin).rects, c.rects);
    expectExactRegion(skin);
  }
  EXPECT_TRUE(BuildSkinRegion(Picture()).isEmpty());
  EXPECT_TRUE(BuildSkinRegion(Picture()).toQRegion().isEmpty());
}

TEST(SkinRegion, MatchesThePictureExactlyOnRandomSkins) {
  // The fixed seed repeats the same 200 skins on every run, so the round number in a failure is
  // enough to find its skin again.
  std::mt19937 random(20240);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    const int width = 1 + static_cast<int>(random() % 40), height = 1 + static_cast<int>(random() % 30);
    Picture skin(width, height);
    // Key-coloured blocks over noise that holds keys, near-keys and key colour with other alpha.
    const std::uint32_t noise[] = {kKey, 0x10585858u, 0xFF585859u, 0xFF575858u, 0xFFFFFFFFu, 0xFF000000u};
    for (std::uint32_t& p : skin.pixels()) p = noise[random() % std::size(noise)];
    for (int blocks = static_cast<int>(random() % 4); blocks > 0; --blocks) {
      const int x0 = static_cast<int>(random() % width), y0 = static_cast<int>(random() % height);
      // The end is exclusive and may equal the start or the width. With width 6 and x0 4 it is 4,
      // 5 or 6, so a block can be empty or reach the last column.
      const int x1 = x0 + static_cast<int>(random() % (width - x0 + 1));
      const int y1 = y0 + static_cast<int>(random() % (height - y0 + 1));
      const std::uint32_t fill = random() % 2 ? kKey : 0xFF3366CCu;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) skin.setPixel(x, y, fill);
    }
    expectExactRegion(skin);
    // A fatal failure in the helper ends the helper alone; without this the remaining rounds would
    // run on and bury the first report.
    if (HasFatalFailure()) return;
  }
}

TEST(SkinRegion, FromAPathLoadsThePictureOrSaysWhyNot) {
  TempDir dir;
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(QColor(88, 88, 88));
  // The rest of the image is 88, 88, 88, the key colour, so this one pixel is the whole region.
  image.setPixel(3, 4, qRgb(200, 0, 0));
  const std::string path = dir.write("face.skn", asString(encodeWithQt(image, "BMP")));

  const Outcome<SkinRegion> region = BuildSkinRegion(path);
  ASSERT_TRUE(region.ok()) << region.failure().reason();
  EXPECT_EQ(region.value().rects, std::vector<QRect>{QRect(3, 4, 1, 1)});

  // The loader's failure kind has to come through the region builder unchanged.
  const Outcome<SkinRegion> missing = BuildSkinRegion(dir.file("gone.skn"));
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(missing.failure().kind<LoadFailure>(), LoadFailure::NotFound);
}

}  // namespace
