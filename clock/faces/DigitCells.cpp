/*
 * Turns a time into digit strip cells and works out where each cell is cut from the strip and
 * drawn on the face.
 */
#include "faces/DigitCells.h"

namespace langyu::faces {

std::array<int, kDigitSlotCount> digitCells(const QTime& time) {
  const int h = time.hour();
  const int m = time.minute();
  const int s = time.second();
  const int blink = (s % 10) % 2 == 1 ? kBlinkSeparatorCell : kSeparatorCell;
  return {h / 10, h % 10, kSeparatorCell, m / 10, m % 10, blink, s / 10, s % 10};
}

int stripCellWidth(int stripWidth) { return stripWidth > 0 ? stripWidth / kStripCellCount : 0; }

QRect stripCellRect(int cell, QSize stripSize) {
  const int width = stripCellWidth(stripSize.width());
  return QRect(cell * width, 0, width, stripSize.height());
}

// Slots sit 16 pixels apart: slot 1 starts at x 8, slot 8 at x 120.
QPoint digitSlotPosition(int slot) { return QPoint(8 + 16 * (slot - 1), 120); }

}  // namespace langyu::faces
