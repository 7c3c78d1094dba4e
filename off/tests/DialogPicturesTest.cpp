// The dialog's pictures as the generator put them into the program folder:
// real JPEG and bitmap files of their controls' sizes, lit pictures that
// differ from their normal twins, and bitmaps whose edges carry exactly the
// background they cover.

#include <gtest/gtest.h>

#include <cstdlib>

#include <QImage>

#include "DialogLayout.h"
#include "files/FileAccess.h"
#include "imaging/PictureLoader.h"

namespace langyu::off {
namespace {

using C = Control;

// The table's paths already contain the offdata folder, so only the program folder goes in front.
std::string pathOf(C c) { return std::string(LANGYU_DIST_DIR) + "/" + std::string(placeOf(c).picture); }

QImage load(C c) {
  auto result = imaging::loadPicture(pathOf(c));
  // A failed load is recorded but does not stop the test; the null image returned then fails the
  // callers' size check too.
  EXPECT_TRUE(result.ok()) << pathOf(c) << ": " << (result ? "" : result.failure().reason());
  return result ? result.value().toQImage() : QImage();
}

int largestChannelDifference(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
}

TEST(DialogPictures, EachIsARealFileOfItsControlsSize) {
  for (const ControlPlace& place : kControls) {
    if (place.picture.empty()) continue;
    // An unreadable file counts as empty and fails the length assertion, which ends the test
    // before the signature is compared.
    const std::string bytes = files::readWholeFile(pathOf(place.control)).value_or("");
    const bool jpeg = place.picture.ends_with(".jpg");
    ASSERT_GE(bytes.size(), 3u) << place.picture;
    EXPECT_EQ(bytes.substr(0, jpeg ? 3 : 2), jpeg ? std::string("\xFF\xD8\xFF") : std::string("BM")) << place.picture;
    EXPECT_EQ(load(place.control).size(), QSize(place.width, place.height)) << place.picture;
  }
}

TEST(DialogPictures, LitPicturesDifferFromTheirTwins) {
  const std::pair<C, C> twins[] = {
      {C::Image2, C::Image3}, {C::Image4, C::Image7}, {C::Image5, C::Image8}, {C::Image6, C::Image9}};
  for (const auto& [normal, lit] : twins) {
    const QImage a = load(normal);
    const QImage b = load(lit);
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
      // Each pixel adds one when some channel differs by more than 24, so slight colour shifts do
      // not count.
      for (int x = 0; x < a.width(); ++x) changed += largestChannelDifference(a.pixel(x, y), b.pixel(x, y)) > 24;
    }
    // For a 32 x 32 icon that means more than 256 of 1024 pixels, for the 57 x 17 cancel button
    // more than 242 of 969.
    EXPECT_GT(changed, a.width() * a.height() / 4) << placeOf(lit).picture;
  }
}

TEST(DialogPictures, BitmapCornersAreTheBackgroundBelowThem) {
  const QImage background = load(C::Image1);
  for (C c : {C::Image2, C::Image3, C::Image4, C::Image5, C::Image6, C::Image7, C::Image8, C::Image9}) {
    const ControlPlace& place = placeOf(c);
    const QImage picture = load(c);
    for (const QPoint corner : {QPoint(0, 0), QPoint(place.width - 1, 0), QPoint(0, place.height - 1),
                                QPoint(place.width - 1, place.height - 1)}) {
      // The background lies at 0,0, so dialog positions are also its pixel positions: the last
      // corner of Image4, 31,31, is compared with 87,111. The match must be exact, with no
      // tolerance.
      EXPECT_EQ(picture.pixel(corner), background.pixel(corner + QPoint(place.left, place.top)))
          << place.picture << " at " << corner.x() << "," << corner.y();
    }
  }
}

}  // namespace
}  // namespace langyu::off
