#pragma once
// Geometry of the utility windows, given in twips (kTwipsPerPixel to a pixel at 96 dots
// per inch) as their layout tables state it. Qt's device-independent pixels
// carry the scaling of high-DPI screens.

#include <QRect>
#include <QSize>

#include "Twips.h"

class QWidget;

namespace langyu::clock {

inline QRect twipsRect(int left, int top, int width, int height) {
  return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

// The client area of a window whose outer size is `outerTwips`, with a single
// fixed border of 3 pixels and a 19-pixel caption bar.
QSize clientSizeForOuterTwips(int outerWidthTwips, int outerHeightTwips);

// Moves a top-level window so that its outer rectangle of `outer` pixels
// stands centred on the screen it will appear on.
void centreOnScreen(QWidget& window, QSize outer);

}  // namespace langyu::clock
