// Paging the thumbnails: the bar's maximum is rounded to the even neighbour,
// so a last page may be empty and every picture stays reachable.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <vector>

#include "config/ThumbnailPaging.h"

namespace langyu::lumora {
namespace {

// Thumbnails on each page reached by stepping down from page 0 until the bar stops.
std::vector<int> pagesWalkedDown(ThumbnailPaging& paging) {
  std::vector<int> shown;
  const auto count = [&](int first) { return std::max(0, std::min(kThumbnailsPerPage, paging.pictureTotal() - first)); };
  shown.push_back(count(0));
  while (const auto first = paging.stepDown()) {
    EXPECT_EQ(*first, paging.page() * kThumbnailsPerPage);
    EXPECT_EQ(paging.pageEnd(), *first + kThumbnailsPerPage);
    shown.push_back(count(*first));
  }
  return shown;
}

struct PagingCase {
  int pictures;
  int maximum;
  std::vector<int> pages;  // thumbnails on each page
};

void PrintTo(const PagingCase& c, std::ostream* out) { *out << c.pictures << " pictures"; }

class ThumbnailPagingByCount : public ::testing::TestWithParam<PagingCase> {};

TEST_P(ThumbnailPagingByCount, StepsDownThroughEveryPageAndStopsAtTheBarMaximum) {
  const PagingCase& c = GetParam();
  ThumbnailPaging paging;
  paging.reset(c.pictures);
  EXPECT_EQ(paging.maximum(), c.maximum);
  EXPECT_EQ(pagesWalkedDown(paging), c.pages);
  EXPECT_EQ(paging.page(), c.maximum);
  // Back up to page 0, one page at a time, then no further.
  int ups = 0;
  while (paging.stepUp()) ++ups;
  EXPECT_EQ(ups, c.maximum);
  EXPECT_EQ(paging.page(), 0);
  EXPECT_EQ(paging.pageEnd(), kThumbnailsPerPage);
}

INSTANTIATE_TEST_SUITE_P(Pictures, ThumbnailPagingByCount,
                         ::testing::Values(PagingCase{0, 0, {0}}, PagingCase{6, 0, {6}},          // 0.5 -> 0
                                           PagingCase{18, 2, {12, 6, 0}},                         // 1.5 -> 2
                                           PagingCase{30, 2, {12, 12, 6}},                        // 2.5 -> 2
                                           PagingCase{42, 4, {12, 12, 12, 6, 0}},                 // 3.5 -> 4
                                           PagingCase{66, 6, {12, 12, 12, 12, 12, 6, 0}}),        // 5.5 -> 6
                         [](const auto& info) { return "Of" + std::to_string(info.param.pictures); });

TEST(ThumbnailPaging, ThumbReleaseJumpsAndLaterStepsGoOnFromThere) {
  ThumbnailPaging paging;
  paging.reset(42);
  EXPECT_EQ(paging.thumbReleased(3), 36);
  EXPECT_EQ(paging.page(), 3);
  EXPECT_EQ(paging.stepDown(), 48);  // the empty fifth page
  EXPECT_FALSE(paging.stepDown());
  EXPECT_EQ(paging.stepUp(), 36);
  paging.reset(42);  // a new list starts on page 0
  EXPECT_EQ(paging.page(), 0);
  EXPECT_FALSE(paging.stepUp());
}

}  // namespace
}  // namespace langyu::lumora
