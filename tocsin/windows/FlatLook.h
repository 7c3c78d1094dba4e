#pragma once
// The look of the editor and the countdown: a light lavender window (RGB 247,
// 247, 255), flat edits and lists with thin blue frames, group boxes with
// rounded frames and blue captions, and softly rounded buttons that warm up
// under the pointer.

#include <QColor>
#include <QString>

class QWidget;

namespace langyu::tocsin {

inline const QColor kWindowColour(247, 247, 255);
// The one-pixel frame around a borderless window, so that it keeps its edge on any desktop.
inline const QColor kFrameColour("#5f7fbf");

// The style sheet for a window whose controls lie on a panel named
// kFlatContent; what else the window owns (message boxes, the file dialog)
// keeps the standard look.
inline constexpr const char* kFlatContent = "FlatContent";
QString flatLookStyleSheet();

// Draws the frame along the edges of `window` (from its paint event).
void paintWindowFrame(QWidget& window);

}  // namespace langyu::tocsin
