#pragma once
// Face positions are stored in twips, 15 to the pixel (1440 per inch at 96
// dots per inch). The pixels are Qt's device-independent pixels, which carry
// the scaling of high-DPI screens.

#include <QString>

#include <optional>

namespace langyu::clock {

inline constexpr int kTwipsPerPixel = 15;

// A size or place of a control given in twips (never negative), in pixels,
// rounded to the nearest pixel.
constexpr int twipsToPixels(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// The stored text as a pixel position, rounded to the nearest pixel; nothing
// when the text is no number or lies beyond any screen.
std::optional<int> pixelsFromTwipsText(const QString& text);

// The position as stored: the decimal text of a single-precision number of
// twips, whole numbers without a decimal point ("16665", "-150").
QString twipsTextFromPixels(int pixels);

}  // namespace langyu::clock
