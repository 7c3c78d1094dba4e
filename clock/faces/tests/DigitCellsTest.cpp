#include <gtest/gtest.h>

#include "faces/DigitCells.h"

using namespace langyu::faces;

namespace {

using Cells = std::array<int, kDigitSlotCount>;

TEST(DigitCells, SlotsShowHoursMinutesSecondsWithSeparators) {
  const std::pair<QTime, Cells> cases[] = {
      {QTime(9, 5, 7), {0, 9, 10, 0, 5, 11, 0, 7}},  // odd second: slot 6 blinks
      {QTime(9, 5, 8), {0, 9, 10, 0, 5, 10, 0, 8}},
      {QTime(0, 0, 0), {0, 0, 10, 0, 0, 10, 0, 0}},
      {QTime(23, 59, 59), {2, 3, 10, 5, 9, 11, 5, 9}},
      {QTime(12, 34, 10), {1, 2, 10, 3, 4, 10, 1, 0}},
  };
  for (const auto& [time, cells] : cases) EXPECT_EQ(digitCells(time), cells) << time.toString().toStdString();
}

TEST(DigitCells, StripIsCutIntoTwelveWholeCells) {
  EXPECT_EQ(stripCellWidth(192), 16);
  EXPECT_EQ(stripCellWidth(203), 16);  // leftover columns are never shown
  EXPECT_EQ(stripCellWidth(11), 0);
  EXPECT_EQ(stripCellRect(0, QSize(192, 24)), QRect(0, 0, 16, 24));
  EXPECT_EQ(stripCellRect(11, QSize(240, 30)), QRect(220, 0, 20, 30));
}

TEST(DigitCells, CellsOfTheDeliveredStripSitEdgeToEdge) {
  // The delivered strip is 192 pixels wide: its cells, placed at their slots,
  // leave no gap and no overlap between two digits.
  const QSize cell = stripCellRect(0, QSize(192, 24)).size();
  for (int slot = 1; slot < kDigitSlotCount; ++slot) {
    const QRect here(digitSlotPosition(slot), cell);
    const QRect next(digitSlotPosition(slot + 1), cell);
    EXPECT_EQ(here.right() + 1, next.left()) << slot;
    EXPECT_EQ(here.top(), next.top()) << slot;
  }
}

}  // namespace
