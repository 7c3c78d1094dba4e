#pragma once
// Outer geometry of the utility windows, given in twips as their layout
// tables state it.

#include <QSize>

#include "settings/TwipsLayout.h"

class QWidget;

namespace langyu::clock {

// The client area of a window whose outer size is `outerTwips`, with a single
// fixed border of 3 pixels and a 19-pixel caption bar.
QSize clientSizeForOuterTwips(int outerWidthTwips, int outerHeightTwips);

// Moves a top-level window so that its outer rectangle of `outer` pixels
// stands centred on the screen it will appear on.
void centreOnScreen(QWidget& window, QSize outer);

}  // namespace langyu::clock
