// The dialog with hostile pictures in its program folder: each is refused
// within OFF's one picture budget and leaves its control empty, and the
// window still works.

#include <gtest/gtest.h>

#define QTEST_QPA_MOUSE_HANDLING

#include <QTest>

#include <filesystem>
#include <fstream>

#include "PictureBudget.h"
#include "TForm10.h"
#include "imaging/DecodeBudget.h"
#include "imaging/Picture.h"
#include "imaging/tests/TestPictures.h"
#include "testsupport/ScriptedSession.h"
#include "testsupport/TempDir.h"

namespace langyu::off {
namespace {

namespace pictures = imaging::testing;
using C = Control;

QPoint centreOf(C c) {
  const ControlPlace& place = placeOf(c);
  return {place.left + place.width / 2, place.top + place.height / 2};
}

enum class Loads { All, None, Some };

std::string distPicture(const ControlPlace& place) {
  std::ifstream in(std::string(LANGYU_DIST_DIR) + "/" + std::string(place.picture), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(OffPictureBudget, HostilePicturesLeaveTheirControlsEmptyWithinOneBudgetAndTheWindowWorks) {
  imaging::DecodeBudget& budget = imaging::DecodeBudget::program();
  ASSERT_EQ(budget.capacity(), kPictureBudgetBytes);
  const std::string bigPhoto =
      pictures::asString(pictures::encodeJpeg({.width = 1800, .height = 1800}));  // 13 MB decoded
  struct Case {
    const char* what;
    std::function<std::string(const ControlPlace&)> picture;
    Loads loads;
  } cases[] = {
      {"its own pictures", distPicture, Loads::All},
      {"GIF bombs of 5792 x 5792",
       [](const ControlPlace&) { return pictures::asString(pictures::gifBomb(5792, 5792)); }, Loads::None},
      {"progressive JPEGs of 5792 x 5792",
       [](const ControlPlace&) { return pictures::asString(pictures::hugeProgressiveJpeg(5792, 5792)); },
       Loads::None},
      {"files cut in half",
       [](const ControlPlace& place) {
         const std::string whole = distPicture(place);
         return whole.substr(0, whole.size() / 2);
       },
       Loads::None},
      // Each would fit on its own: one budget for the program takes some and refuses the rest.
      {"ten photos of 1800 x 1800", [&](const ControlPlace&) { return bigPhoto; }, Loads::Some},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TempDir folder;
    std::filesystem::create_directories(folder.path() / std::string(kPictureFolder));
    for (const ControlPlace& place : kControls) {
      if (!place.picture.empty()) folder.write(std::string(place.picture), c.picture(place));
    }
    testing::ScriptedSession session;
    auto form = std::make_unique<TForm10>(session, folder.path().string(), [] {});
    int loaded = 0, pictureControls = 0;
    std::int64_t loadedBytes = 0;
    for (const ControlPlace& place : kControls) {
      if (place.picture.empty()) continue;
      ++pictureControls;
      const QImage& picture = form->image(place.control)->picture();
      if (picture.isNull()) continue;
      ++loaded;
      loadedBytes += imaging::Picture::bytesFor(picture.width(), picture.height());
    }
    const bool asExpected = c.loads == Loads::All    ? loaded == pictureControls
                            : c.loads == Loads::None ? loaded == 0
                                                     : loaded > 0 && loaded < pictureControls;
    EXPECT_TRUE(asExpected) << loaded << " of " << pictureControls << " pictures loaded";
    // The pictures on show hold their pixels' share, and nothing else is held.
    EXPECT_EQ(budget.held(), loadedBytes);

    // Empty controls still light and close: the lit cancel button ends the window.
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTest::mouseMove(form.get(), {20, 60});  // the pointer's move onto the button must be a move
    QTest::mouseMove(form.get(), centreOf(C::Image2));
    ASSERT_TRUE(form->image(C::Image3)->isVisible());
    QTest::mouseClick(form.get(), Qt::LeftButton, {}, centreOf(C::Image3));
    EXPECT_FALSE(form->isVisible());
    form.reset();
    EXPECT_EQ(budget.held(), 0);
  }
}

}  // namespace
}  // namespace langyu::off
