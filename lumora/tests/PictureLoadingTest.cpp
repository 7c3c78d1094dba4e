/*
 * Follows a picture from its file to a raster of the show area's size, through decoding, fitting
 * and the loader that answers requests by callback. The test pictures have one colour in each
 * quadrant and are probed near corners and edges, so a wrong place, scale or turn shows up as a
 * wrong colour. The file tests write encoded, damaged or foreign data into a temporary folder and
 * expect either a fitted raster or a failure with its kind. The loader's results arrive through a
 * callback and are therefore shared under a mutex.
 */
#include "show/PictureLoading.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

#include "imaging/DecodeBudget.h"
#include "imaging/tests/TestPictures.h"
#include "picshow/PicShow.h"
#include "show/PictureBudget.h"
#include "testsupport/TempDir.h"

namespace langyu::lumora {
namespace {

using imaging::LoadFailure;
using imaging::testing::Bytes;
using imaging::testing::quadrantColour;

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;
constexpr std::uint32_t kBlack = PicShow::kBackground;

imaging::Picture quadrants(int w, int h) {
  imaging::Picture p(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) p.setPixel(x, y, quadrantColour(x, y, w, h));
  }
  return p;
}

// JPEG coding and scaling shift colours a little, so blue, green and red may each differ by up to
// 24. The alpha byte is not compared.
bool near(std::uint32_t a, std::uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24) return false;
  }
  return true;
}

// At its own size the picture starts at (100 - 40) / 2 = 30 and (50 - 20) / 2 = 15 and covers
// columns 30 to 69 and rows 15 to 34. The probes at 29,14 and 70,35 lie just outside and must show
// the background.
TEST(PictureFitting, PictureSitsInTheAreaAsTheFitSays) {
  // A 40 x 20 picture of four quadrants (red, green / blue, white) in a 100 x 50 area.
  const imaging::Picture picture = quadrants(40, 20);
  struct Probe {
    int x, y;
    std::uint32_t colour;
  };
  struct Case {
    const char* what;
    PictureFit fit;
    std::vector<Probe> probes;
  } cases[] = {
      {"own size, centred", {false, false, true},
       {{29, 14, kBlack}, {30, 15, kRed}, {69, 15, kGreen}, {30, 34, kBlue}, {69, 34, kWhite}, {70, 35, kBlack}}},
      {"own size, top left", {false, false, false}, {{0, 0, kRed}, {39, 19, kWhite}, {40, 0, kBlack}}},
      {"proportions kept: 100 x 50 fills the area", {true, true, true},
       {{0, 0, kRed}, {99, 0, kGreen}, {0, 49, kBlue}, {99, 49, kWhite}}},
      {"stretched", {true, false, true}, {{0, 0, kRed}, {99, 0, kGreen}, {0, 49, kBlue}, {99, 49, kWhite}}},
  };
  for (const Case& c : cases) {
    const pixels::Raster area = fitPicture(picture, 100, 50, c.fit);
    // The size is settled first because the probes read as far as 99,49.
    ASSERT_EQ(area.width(), 100);
    ASSERT_EQ(area.height(), 50);
    for (const Probe& p : c.probes) {
      EXPECT_TRUE(near(area.pixel(p.x, p.y), p.colour))
          << c.what << " at " << p.x << "," << p.y << ": " << std::hex << area.pixel(p.x, p.y);
    }
  }
}

TEST(PictureFitting, PortraitWithProportionsKeptHasBarsLeftAndRight) {
  // The height sets the scale, 50 / 40 = 1.25, which makes the width 25. The left edge, (100 - 25)
  // / 2 = 37.5, is rounded down to 37.
  const pixels::Raster area = fitPicture(quadrants(20, 40), 100, 50, {true, true, true});
  // 25 x 50 in the middle: columns 37 to 61.
  EXPECT_EQ(area.pixel(36, 25), kBlack);
  // Probes one column inside the picture's edge, where the quadrant's own colour is expected.
  EXPECT_TRUE(near(area.pixel(38, 1), kRed));
  EXPECT_TRUE(near(area.pixel(60, 48), kWhite));
  EXPECT_EQ(area.pixel(62, 25), kBlack);
}

// The leading colons are needed: inside langyu the plain name testing finds langyu::testing, the
// home of TempDir, instead of GoogleTest's namespace.
class PictureFiles : public ::testing::Test {
 protected:
  std::string jpeg(const std::string& name, int w, int h) {
    return write(name, imaging::testing::encodeJpeg(
                           {.width = w, .height = h, .pixel = [w, h](int x, int y) { return quadrantColour(x, y, w, h); }}));
  }
  std::string write(const std::string& name, const Bytes& bytes) { return dir.write(name, imaging::testing::asString(bytes)); }

  testing::TempDir dir;
};

TEST_F(PictureFiles, UnreadablePicturesAreErrorsNeverPictures) {
  imaging::DecodeBudget::program().setCapacity(kPictureBudgetBytes);
  const Bytes good = imaging::testing::encodeJpeg({.width = 64, .height = 48});
  Bytes corrupt = good;
  // Overwrites the second half of the file but leaves the last two bytes, the JPEG end marker. The
  // file therefore looks complete and the damage has to be found in the picture data.
  for (std::size_t i = corrupt.size() / 2; i < corrupt.size() - 2; ++i) corrupt[i] = static_cast<std::uint8_t>(i * 7);
  const Bytes truncated(good.begin(), good.begin() + good.size() * 2 / 3);
  struct Case {
    const char* what;
    std::string path;
    LoadFailure kind;
  } cases[] = {
      {"damaged JPEG", write("damaged.jpg", corrupt), LoadFailure::Corrupt},
      {"JPEG cut short", write("cut.jpg", truncated), LoadFailure::Corrupt},
      {"GIF bomb named .jpg", write("bomb.jpg", imaging::testing::gifBomb(5792, 5792)), LoadFailure::TooLarge},
      {"progressive JPEG of 11000 x 11000", write("huge.jpg", imaging::testing::hugeProgressiveJpeg(11000, 11000)),
       LoadFailure::TooLarge},
      {"text named .jpg", dir.write("text.jpg", "not a picture"), LoadFailure::Unsupported},
      {"empty file", dir.write("empty.jpg", ""), LoadFailure::Unsupported},
      {"missing file", dir.file("missing.jpg"), LoadFailure::NotFound},
      {"a folder", dir.path().string(), LoadFailure::NotFound},
  };
  for (const Case& c : cases) {
    // Each file is tried both at its own size and scaled, since the kind of failure must not
    // depend on the fit.
    for (const PictureFit fit : {PictureFit{false, false, true}, PictureFit{true, true, true}}) {
      const Outcome<pixels::Raster> loaded = loadFittedPicture(c.path, 32, 24, fit);
      ASSERT_FALSE(loaded.ok()) << c.what;
      EXPECT_EQ(loaded.failure().kind<LoadFailure>(), c.kind) << c.what << ": " << loaded.failure().reason();
      // A failed load has to give back what it took from the decoding budget; a remainder would
      // shrink the room for the pictures after it.
      EXPECT_EQ(imaging::DecodeBudget::program().held(), 0) << c.what;
    }
  }
}

TEST_F(PictureFiles, JpegAndBmpLoadFittedToTheArea) {
  QImage bmpPicture(40, 20, QImage::Format_RGB32);
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) bmpPicture.setPixel(x, y, quadrantColour(x, y, 40, 20));
  }
  // Both pictures are twice as wide as high, like the area, so they fill it without bars. One is
  // scaled down and the other up, and the same two probes serve for both.
  const std::string paths[] = {jpeg("photo.jpg", 400, 200),
                               write("picture.bmp", imaging::testing::encodeWithQt(bmpPicture, "BMP"))};
  for (const std::string& path : paths) {
    const Outcome<pixels::Raster> loaded = loadFittedPicture(path, 100, 50, {true, true, true});
    ASSERT_TRUE(loaded.ok()) << path << ": " << loaded.failure().reason();
    EXPECT_TRUE(near(loaded.value().pixel(5, 5), kRed)) << path;
    EXPECT_TRUE(near(loaded.value().pixel(94, 44), kWhite)) << path;
  }
}

TEST_F(PictureFiles, LoaderReportsEveryRequestInOrderAndSkipsNothingSilently) {
  const Bytes good = imaging::testing::encodeJpeg({.width = 64, .height = 48});
  // The broken file stands between two good ones, to show that a failure neither stops the loader
  // nor upsets the order of the reports.
  const std::string requests[] = {jpeg("a.jpg", 300, 200), write("cut.jpg", Bytes(good.begin(), good.begin() + 200)),
                                  jpeg("b.jpg", 60, 90)};
  std::mutex mutex;
  std::condition_variable arrived;
  std::vector<PictureLoader::Loaded> results;
  {
    PictureLoader loader([&](PictureLoader::Loaded loaded) {
      std::lock_guard lock(mutex);
      results.push_back(std::move(loaded));
      arrived.notify_all();
    });
    std::vector<std::uint64_t> tickets;
    // Reports may arrive while requests are still being made. The callback does not touch the
    // tickets, so they need no lock.
    for (const std::string& path : requests) tickets.push_back(loader.request(path, 48, 32, {true, true, true}));
    // Declared after the loader and so destroyed before it: the mutex is free again when the
    // loader goes, and a callback waiting for it is not blocked.
    std::unique_lock lock(mutex);
    ASSERT_TRUE(arrived.wait_for(lock, std::chrono::seconds(20), [&] { return results.size() == 3; }));
    for (std::size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(results[i].ticket, tickets[i]);
      EXPECT_EQ(results[i].path, requests[i]);
    }
  }
  // The loader was destroyed with the block above, so the results are read here without the lock.
  ASSERT_TRUE(results[0].picture && results[2].picture);
  ASSERT_NE(results[0].picture.value(), nullptr);
  EXPECT_EQ(results[0].picture.value()->width(), 48);
  EXPECT_EQ(results[0].picture.value()->height(), 32);
  ASSERT_FALSE(results[1].picture);
  EXPECT_EQ(results[1].picture.failure().kind<LoadFailure>(), LoadFailure::Corrupt);
}

}  // namespace
}  // namespace langyu::lumora
