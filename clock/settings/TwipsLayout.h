#pragma once
// Places controls and windows given in twips (kTwipsPerPixel to a pixel at 96
// dots per inch, as the layout tables state them; Qt's device-independent
// pixels carry any further scaling).

#include <QRect>
#include <QSize>
#include <QWidget>

#include "settings/Twips.h"

namespace langyu::clock {

inline QRect twipsRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

inline void placeInTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(twipsRect(left, top, width, height));
}

inline QSize sizeInTwips(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

}  // namespace langyu::clock
