#pragma once
// The digital face builds the time from a digit strip: one picture cut into
// twelve cells of equal width, 0 to 9 the digits, 10 the separator and 11 the
// separator's blink picture. Eight slots in a row show hours, separator,
// minutes, separator, seconds.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QTime>

#include <array>

namespace langyu::faces {

inline constexpr int kDigitSlotCount = 8;
inline constexpr int kStripCellCount = 12;
inline constexpr int kSeparatorCell = 10;
inline constexpr int kBlinkSeparatorCell = 11;

// Cell index for slots 1 to 8 (element 0 is slot 1). Slot 3 always shows the
// separator; slot 6 shows the blink picture in odd seconds.
std::array<int, kDigitSlotCount> digitCells(const QTime& time);

// Whole cells only: the width is rounded down, leftover columns at the right
// of the strip are never shown.
int stripCellWidth(int stripWidth);
QRect stripCellRect(int cell, QSize stripSize);

// Top-left corner of slot 1 to 8 on the face, in pixels.
QPoint digitSlotPosition(int slot);

}  // namespace langyu::faces
