#pragma once
// Small pictures made inside the tests: JPEGs written with libjpeg's
// compressor, BMP, ICO and PNG written by Qt, GIFs assembled byte by byte.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

namespace langyu::imaging::testing {

using Bytes = std::vector<std::uint8_t>;
using ColourAt = std::function<std::uint32_t(int x, int y)>;  // 0xAARRGGBB

enum class JpegColour { YCbCr, Rgb, Grey, CmykAdobe, CmykPlain, Ycck };

struct JpegRecipe {
  int width = 16;
  int height = 16;
  JpegColour colour = JpegColour::YCbCr;
  bool progressive = false;
  bool hundredsOfScans = false;  // a valid progressive script of 442 scans (grey only)
  ColourAt pixel = [](int, int) { return 0xFF336699u; };
};

Bytes encodeJpeg(const JpegRecipe& recipe);

// Qt's writers: "BMP", "ICO", "PNG".
Bytes encodeWithQt(const QImage& image, const char* format);

// A GIF89a of one frame; `indices` holds width*height palette indices.
Bytes encodeGif(int width, int height, const std::vector<std::uint32_t>& palette,
                const std::vector<std::uint8_t>& indices);

// Hostile shapes, a few dozen or hundred bytes each. A GIF whose screen and
// frame claim width x height (a picture bomb to a reader that trusts its
// header), and a progressive JPEG whose frame header claims width x height
// (libjpeg keeps the coefficients of the whole picture, 2 bytes a sample,
// whatever scale it decodes at). The data that follows is that of a small
// picture: a decode that got past the header would find it cut short.
Bytes gifBomb(int width, int height);
Bytes hugeProgressiveJpeg(int width, int height, JpegColour colour = JpegColour::YCbCr);

// The first `keep` bytes.
Bytes cut(const Bytes& bytes, std::size_t keep);

// Four quadrants: red, green / blue, white (top-left, top-right / bottom-left, bottom-right).
std::uint32_t quadrantColour(int x, int y, int width, int height);

// Offset of the JPEG start-of-frame segment's height field (width follows).
std::size_t jpegSizeFieldOffset(const Bytes& jpeg);
void putBigEndian16(Bytes& bytes, std::size_t at, int value);

std::string asString(const Bytes& bytes);

}  // namespace langyu::imaging::testing
