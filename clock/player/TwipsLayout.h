#pragma once
// Places controls given in twips (15 to a pixel at 96 dots per inch; Qt's
// device-independent pixels carry any further scaling).

#include <QRect>
#include <QSize>
#include <QWidget>

namespace langyu::clock {

constexpr int twipsToPixels(int twips) { return (twips + 7) / 15; }

inline void placeInTwips(QWidget* control, int left, int top, int width, int height) {
  control->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height));
}

inline QSize sizeInTwips(int width, int height) { return {twipsToPixels(width), twipsToPixels(height)}; }

}  // namespace langyu::clock
