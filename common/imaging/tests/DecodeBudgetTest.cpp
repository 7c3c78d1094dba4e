// One budget for all the pictures a program decodes: hostile pictures are
// refused from their headers, kept pictures hold their pixels' share until
// they (or their QImages) go, and a reservation waits only for decodes under
// way.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "TestPictures.h"
#include "imaging/DecodeBudget.h"
#include "imaging/PictureLoader.h"
#include "testsupport/Wait.h"

using langyu::Outcome;
using langyu::testing::waitUntil;
using namespace langyu::imaging;
using namespace langyu::imaging::testing;

namespace {

constexpr std::int64_t kMiB = std::int64_t{1} << 20;

Bytes bitmap(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(0xFF3366AAu);
  return encodeWithQt(image, "BMP");
}

TEST(DecodeBudget, HostilePicturesOfEveryFormatAreRefusedFromTheirHeadersAndHoldNothing) {
  // A program's budget of 64 MiB; every shape passes the per-picture limits.
  DecodeBudget budget(64 * kMiB);
  const Bytes jpeg = encodeJpeg({.width = 64, .height = 48});
  const Bytes gif = encodeGif(7, 5, {0xFF000000u, 0xFFFFFFFFu}, std::vector<std::uint8_t>(35, 1));
  const Bytes bmp = bitmap(40, 30);
  struct Case {
    const char* what;
    Bytes bytes;
    LoadFailure kind;
  } cases[] = {
      {"GIF bomb: 5792 x 5792 in 40 bytes", gifBomb(5792, 5792), LoadFailure::TooLarge},
      {"progressive grey JPEG of 11000 x 11000, 242 MB of coefficients at any scale",
       hugeProgressiveJpeg(11000, 11000, JpegColour::Grey), LoadFailure::TooLarge},
      {"progressive JPEG of 5792 x 5792", hugeProgressiveJpeg(5792, 5792), LoadFailure::TooLarge},
      {"JPEG cut short", cut(jpeg, jpeg.size() * 2 / 3), LoadFailure::Corrupt},
      {"GIF cut short", cut(gif, gif.size() - 6), LoadFailure::Corrupt},
      {"bitmap cut short", cut(bmp, bmp.size() / 2), LoadFailure::Corrupt},
  };
  for (const Case& c : cases) {
    const Outcome<Picture> picture = decodePicture(c.bytes, {.atLeast = PixelSize{1, 1}, .budget = &budget});
    ASSERT_FALSE(picture.ok()) << c.what;
    EXPECT_EQ(picture.failure().kind<LoadFailure>(), c.kind) << c.what << ": " << picture.failure().reason();
    if (c.kind == LoadFailure::TooLarge) {
      EXPECT_NE(picture.failure().reason().find("budget"), std::string::npos) << c.what << ": " << picture.failure().reason();
    }
    EXPECT_EQ(budget.held(), 0) << c.what;
  }
}

TEST(DecodeBudget, KeptPicturesShareOneBudgetUntilTheyOrTheirImagesGo) {
  DecodeBudget budget(kMiB);
  const Bytes bmp = bitmap(200, 200);
  const std::int64_t pixels = Picture::bytesFor(200, 200);
  std::vector<Picture> kept;
  for (;;) {
    Outcome<Picture> picture = decodePicture(bmp, {.budget = &budget});
    if (!picture) {
      EXPECT_EQ(picture.failure().kind<LoadFailure>(), LoadFailure::TooLarge) << picture.failure().reason();
      break;
    }
    kept.push_back(std::move(picture).value());
    ASSERT_LT(kept.size(), 100u) << "the budget never filled";
  }
  ASSERT_GE(kept.size(), 2u);
  // Each kept picture holds its pixels, no more: the decode gave back the rest.
  EXPECT_EQ(budget.held(), static_cast<std::int64_t>(kept.size()) * pixels);

  // A copy shares the share; freeing a picture and its copy lets the next one in.
  Picture copy = kept.back();
  kept.pop_back();
  EXPECT_FALSE(decodePicture(bmp, {.budget = &budget}).ok());
  copy = Picture();
  Outcome<Picture> next = decodePicture(bmp, {.budget = &budget});
  ASSERT_TRUE(next.ok()) << next.failure().reason();

  // Turned into a QImage, the pixels keep their share until the last copy of the image goes.
  QImage image = std::move(next).value().intoQImage();
  EXPECT_EQ(image.size(), QSize(200, 200));
  EXPECT_EQ(image.pixel(199, 199), 0xFF3366AAu);
  kept.clear();
  EXPECT_EQ(budget.held(), pixels);
  QImage imageCopy = image;
  image = QImage();
  EXPECT_EQ(budget.held(), pixels);
  imageCopy = QImage();
  EXPECT_EQ(budget.held(), 0);
}

TEST(DecodeBudget, AReservationWaitsForDecodesUnderWayButNotForKeptPictures) {
  DecodeBudget budget(1000);
  std::optional<BudgetShare> decoding = budget.reserve(800);
  ASSERT_TRUE(decoding);

  // Beyond the whole budget: refused at once, whatever is under way.
  EXPECT_FALSE(budget.reserve(1001));

  // Room comes back when the decode under way ends.
  auto waiter = std::async(std::launch::async, [&] { return budget.reserve(500); });
  ASSERT_TRUE(waitUntil([&] { return budget.waitingDecodes() == 1; }));
  decoding->finishDecode(100);  // its picture keeps 100
  std::optional<BudgetShare> second = waiter.get();
  ASSERT_TRUE(second);
  EXPECT_EQ(budget.held(), 600);

  // Only kept pictures hold the budget: nothing will come back soon, so no wait.
  second->finishDecode(500);
  EXPECT_FALSE(budget.reserve(500));
  EXPECT_EQ(budget.waitingDecodes(), 0);

  // A waiting reservation gives up when its decode is abandoned.
  std::optional<BudgetShare> another = budget.reserve(300);
  ASSERT_TRUE(another);
  std::atomic<bool> abandoned = false;
  auto gaveUp = std::async(std::launch::async, [&] { return budget.reserve(200, [&] { return abandoned.load(); }); });
  ASSERT_TRUE(waitUntil([&] { return budget.waitingDecodes() == 1; }));
  abandoned = true;
  EXPECT_FALSE(gaveUp.get());
  another.reset();
  second.reset();
  decoding.reset();
  EXPECT_EQ(budget.held(), 0);
}

}  // namespace
