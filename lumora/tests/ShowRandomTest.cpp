#include "picshow/ShowRandom.h"

#include <gtest/gtest.h>

namespace langyu::lumora {
namespace {

TEST(ShowRandom, EveryShowStartsWithTheSameDraws) {
  ShowRandom random;
  // The first two draws below 150 are 0 and 4: the show's starting style is 4.
  const int expected[] = {0, 4, 129, 30, 40, 100, 47, 24};
  for (int value : expected) EXPECT_EQ(random.below(150), value);

  ShowRandom again;
  EXPECT_EQ(again.below(150), 0);
  EXPECT_EQ(again.seed(), 1u);
  EXPECT_EQ(again.below(150), 4);
  EXPECT_EQ(again.seed(), 134775814u);
}

TEST(ShowRandom, EveryDrawMovesTheSeedOnWhateverItsLimit) {
  // Draws below different limits share one sequence; a draw below 0 (an
  // empty picture list) is 0 and still uses up its place.
  struct Draw {
    int below;
    int value;
  } draws[] = {{150, 0}, {150, 4}, {7, 6}, {0, 0}, {1000, 272}, {2, 1}};
  ShowRandom random;
  for (const Draw& d : draws) EXPECT_EQ(random.below(d.below), d.value) << "below " << d.below;
  EXPECT_EQ(random.seed(), 2884733762u);
}

TEST(ShowRandom, DrawsStayBelowTheirLimit) {
  ShowRandom random(0xFFFFFFFFu);
  for (int n : {1, 2, 3, 150, 1000, 0x7FFFFFFF}) {
    for (int i = 0; i < 200; ++i) {
      const int v = random.below(n);
      ASSERT_GE(v, 0);
      ASSERT_LT(v, n);
    }
  }
}

}  // namespace
}  // namespace langyu::lumora
