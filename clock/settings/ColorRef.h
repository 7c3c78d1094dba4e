#pragma once
// Colours as save.ini stores them: 0x00BBGGRR, red in the low byte.

#include <QColor>
#include <QtGlobal>

namespace langyu::clock {

inline QColor colourFromColorRef(quint32 value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

inline quint32 colorRefFromColour(const QColor& colour) {
  return quint32(colour.red()) | (quint32(colour.green()) << 8) | (quint32(colour.blue()) << 16);
}

}  // namespace langyu::clock
