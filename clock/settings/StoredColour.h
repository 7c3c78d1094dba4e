#pragma once
// Colours as save.ini stores them (0x00BBGGRR, red in the low byte), to and
// from the colours Qt draws with.

#include <QColor>
#include <QtGlobal>

#include "pixels/ColorRef.h"

namespace langyu::clock {

inline QColor colourFromColorRef(quint32 value) {
  return QColor(pixels::colorRefRed(value), pixels::colorRefGreen(value), pixels::colorRefBlue(value));
}

inline quint32 colorRefFromColour(const QColor& colour) {
  return pixels::colorRef(colour.red(), colour.green(), colour.blue());
}

}  // namespace langyu::clock
