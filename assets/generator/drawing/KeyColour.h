#pragma once
// Skins are cut out by one key colour: every pixel of exactly this colour is
// outside the window, every other pixel belongs to it.

#include <QImage>
#include <QRgb>

namespace langyu::assets::drawing {

inline constexpr QRgb kKeyColour = qRgb(88, 88, 88);
// What a face pixel that came out in the key colour becomes instead.
inline constexpr QRgb kNearKeyColour = qRgb(89, 89, 89);

// A transparent, anti-aliased drawing surface for a skin.
QImage newArt(int width, int height);

// The finished skin: pixels of the art that are at least half covered keep
// their colour, at full opacity; the others become the key colour. The
// outline is therefore hard (nothing blends into the key colour), and a face
// pixel that happens to be the key colour is nudged off it.
QImage cutOutOnKey(const QImage& art);

}  // namespace langyu::assets::drawing
