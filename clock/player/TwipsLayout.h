#pragma once
// Places controls given in twips (kTwipsPerPixel to a pixel at 96 dots per
// inch; Qt's device-independent pixels carry any further scaling).

#include <QRect>
#include <QSize>
#include <QWidget>

#include "Twips.h"

namespace langyu::clock {

inline void placeInTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline QSize sizeInTwips(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

}  // namespace langyu::clock
