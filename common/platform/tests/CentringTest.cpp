/*
 * Pins down how halves are rounded, with ties going to the even neighbour, and the dialog corners
 * that follow from it.
 */
#include <gtest/gtest.h>

#include "platform/x11/Centring.h"

namespace langyu::platform {
namespace {

TEST(Centring, HalvesRoundToTheEvenInteger) {
  const struct {
    double value;
    int rounded;
  } cases[] = {{355.5, 356}, {243.5, 244}, {356.5, 356}, {0.5, 0}, {1.5, 2}, {-0.5, 0}, {-1.5, -2},
               {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {284.0, 284}};
  for (const auto& c : cases) EXPECT_EQ(roundHalfToEven(c.value), c.rounded) << c.value;
}

TEST(Centring, ShutDownDialogOnCommonScreens) {
  const QSize dialog(313, 200);
  // Across, (1024 - 313) / 2 = 355.5 is a tie and goes to the even 356; down, (768 - 200) / 2 is
  // exactly 284.
  EXPECT_EQ(centredTopLeft({1024, 768}, dialog), QPoint(356, 284));
  EXPECT_EQ(centredTopLeft({800, 600}, dialog), QPoint(244, 200));
  EXPECT_EQ(centredTopLeft({1280, 800}, dialog), QPoint(484, 300));  // 483.5
  EXPECT_EQ(centredTopLeft({1366, 768}, dialog), QPoint(526, 284));  // 526.5
  EXPECT_EQ(centredTopLeft({200, 100}, dialog), QPoint(-56, -50));   // -56.5: a screen smaller than the dialog
}

}  // namespace
}  // namespace langyu::platform
