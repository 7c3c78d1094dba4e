#pragma once
// File encoders for the pictures of the program folder. Each returns the whole
// file as bytes and depends on nothing but the picture, so the same picture
// always gives the same file.

#include <string>
#include <vector>

#include <QImage>
#include <QRgb>

#include "writers/IndexedPicture.h"

namespace langyu::assets {

// A 24-bit Windows bitmap (no alpha), written by Qt.
std::string encodeBmp(const QImage& picture);

// A GIF89a file with one global palette and one LZW-compressed image.
std::string encodeGif(const IndexedPicture& picture);

// The picture reduced to 256 colours (keeping `exactColour` exact) as a GIF.
std::string encodeGif(const QImage& picture, QRgb exactColour);

// A Windows icon file holding each picture (32-bit with alpha plus the
// 1-bit transparency mask), in the given order. Sizes up to 256 pixels.
std::string encodeIco(const std::vector<QImage>& pictures);

}  // namespace langyu::assets
