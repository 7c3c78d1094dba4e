/*
 * Checks the arithmetic that places a picture in the show area: how a stored choice turns into a
 * fit, and which rectangle a fit gives for a picture's size. The three flags of a fit are, in
 * order, stretch, keep the proportions and centre.
 */
#include "picshow/PictureFit.h"

#include <gtest/gtest.h>

namespace langyu::lumora {
namespace {

using pixels::PixelRect;

TEST(PictureFit, StoredChoiceSetsStretchAndProportions) {
  const PictureFit start{true, false, true};
  struct Case {
    int choice;
    PictureFit expected;
  } cases[] = {
      {0, {false, false, true}},
      {1, {true, true, true}},
      {2, {true, false, true}},
      {3, start},  // anything else keeps the fit as it was
      {-1, start},
  };
  for (const Case& c : cases) EXPECT_EQ(PictureFit::fromChoice(c.choice, start), c.expected) << c.choice;
}

// Traced for 3000 x 4000 in 1920 x 1080: the height limits the scale to 0.27, the width becomes
// 810 and the left edge (1920 - 810) / 2 = 555. A picture larger than the area gets a negative
// corner, (1920 - 4000) / 2 = -1040, and so loses both sides equally. The 10000 x 1 line would
// shrink to 0.192 rows and is kept at one.
TEST(PictureFit, PlacesThePictureInTheArea) {
  const PictureFit own{false, false, true}, proportions{true, true, true}, filled{true, false, true};
  const PictureFit ownTopLeft{false, false, false}, proportionsTopLeft{true, true, false};
  struct Case {
    const char* what;
    PictureFit fit;
    int w, h;
    PixelRect expected;
  } cases[] = {
      {"small at own size, centred", own, 400, 300, {760, 390, 400, 300}},
      {"large at own size, centred and cut", own, 4000, 3000, {-1040, -960, 4000, 3000}},
      {"own size, top left", ownTopLeft, 400, 300, {0, 0, 400, 300}},
      {"portrait: full height, bars left and right", proportions, 3000, 4000, {555, 0, 810, 1080}},
      {"panorama: full width, bars above and below", proportions, 6000, 1000, {0, 380, 1920, 320}},
      {"small landscape grows to full width", proportions, 160, 80, {0, 60, 1920, 960}},
      {"same proportions fill the area", proportions, 3840, 2160, {0, 0, 1920, 1080}},
      {"proportions, top left", proportionsTopLeft, 3000, 4000, {0, 0, 810, 1080}},
      {"stretched over the area", filled, 3000, 4000, {0, 0, 1920, 1080}},
      {"a one-pixel line keeps a pixel", proportions, 10000, 1, {0, 539, 1920, 1}},
      {"no picture", proportions, 0, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(c.fit.placement(c.w, c.h, 1920, 1080), c.expected) << c.what;
}

}  // namespace
}  // namespace langyu::lumora
