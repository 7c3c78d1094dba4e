/*
 * Makes the pictures the imaging tests feed to the decoders: JPEGs through libjpeg, bitmaps and
 * icons through Qt, and GIFs written byte by byte. The huge pictures are tiny valid files whose
 * size fields are overwritten afterwards, so they cost nothing to build. hundredsOfScansScript and
 * storePixel serve encodeJpeg, while jpegSizeFieldOffset and putBigEndian16 do the patching, here
 * and in the tests. Every function returns fresh bytes or a plain value except putBigEndian16,
 * which changes its argument.
 */
#include "TestPictures.h"

#include <QBuffer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <jpeglib.h>

namespace langyu::imaging::testing {
namespace {

// The entries are components, first and last coefficient, then the high and low bit of successive
// approximation. DC takes one scan; each of the 63 other coefficients takes a first pass down to
// bit 6 and six refinements for bits 5 to 0, so 1 + 63 * 7 = 442.
std::vector<jpeg_scan_info> hundredsOfScansScript() {
  std::vector<jpeg_scan_info> scans;
  scans.push_back({1, {0}, 0, 0, 0, 0});  // DC
  for (int k = 1; k < 64; ++k) {
    scans.push_back({1, {0}, k, k, 0, 6});                                     // first pass of coefficient k
    for (int al = 5; al >= 0; --al) scans.push_back({1, {0}, k, k, al + 1, al});  // refinements
  }
  return scans;
}

// Component bytes of one pixel in the colour space the recipe asks for.
void storePixel(JpegColour colour, std::uint32_t argb, JSAMPLE* out) {
  const int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
  switch (colour) {
    case JpegColour::YCbCr:
    case JpegColour::Rgb:
      out[0] = r, out[1] = g, out[2] = b;
      break;
    case JpegColour::Grey:
      // The green channel stands for the grey value, so recipes for grey pictures should use equal
      // channels.
      out[0] = g;
      break;
    case JpegColour::CmykPlain:  // ink amounts, 255 = full ink
      // Red, 0xFFFF0000, becomes 0, 255, 255, 0: no cyan, full magenta and yellow, and no black.
      out[0] = 255 - r, out[1] = 255 - g, out[2] = 255 - b, out[3] = 0;
      break;
    case JpegColour::CmykAdobe:  // Adobe stores them inverted
    case JpegColour::Ycck:
      // Inverted, 255 means no ink, so the colour channels go in as they are and black is 255.
      out[0] = r, out[1] = g, out[2] = b, out[3] = 255;
      break;
  }
}

}  // namespace

Bytes encodeJpeg(const JpegRecipe& recipe) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  // libjpeg's standard handler ends the process on an error, so a recipe it rejects stops the
  // whole test program.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);

  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);

  cinfo.image_width = recipe.width;
  cinfo.image_height = recipe.height;
  const bool cmyk = recipe.colour == JpegColour::CmykAdobe || recipe.colour == JpegColour::CmykPlain ||
                    recipe.colour == JpegColour::Ycck;
  cinfo.input_components = recipe.colour == JpegColour::Grey ? 1 : cmyk ? 4 : 3;
  cinfo.in_color_space = recipe.colour == JpegColour::Grey ? JCS_GRAYSCALE : cmyk ? JCS_CMYK : JCS_RGB;
  // The defaults depend on in_color_space, so that must be set first. They also choose the stored
  // colour space and the Adobe marker, so the overrides below must come afterwards.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  if (recipe.colour == JpegColour::Rgb) jpeg_set_colorspace(&cinfo, JCS_RGB);
  if (recipe.colour == JpegColour::Ycck) jpeg_set_colorspace(&cinfo, JCS_YCCK);
  // Without the marker a decoder takes the four channels as plain ink amounts.
  if (recipe.colour == JpegColour::CmykPlain) cinfo.write_Adobe_marker = FALSE;

  std::vector<jpeg_scan_info> script;
  if (recipe.hundredsOfScans) {
    if (recipe.colour != JpegColour::Grey) throw std::logic_error("the long scan script is for grey pictures");
    script = hundredsOfScansScript();
    // libjpeg gets a pointer, not a copy, which is why script is declared outside this block and
    // lives until compression ends.
    cinfo.scan_info = script.data();
    cinfo.num_scans = static_cast<int>(script.size());
  } else if (recipe.progressive) {
    // The scans it sets up depend on the stored colour space, so this has to follow the
    // jpeg_set_colorspace calls.
    jpeg_simple_progression(&cinfo);
  }

  jpeg_start_compress(&cinfo, TRUE);
  std::vector<JSAMPLE> row(static_cast<std::size_t>(recipe.width) * cinfo.input_components);
  while (cinfo.next_scanline < cinfo.image_height) {
    const int y = static_cast<int>(cinfo.next_scanline);
    for (int x = 0; x < recipe.width; ++x) {
      storePixel(recipe.colour, recipe.pixel(x, y), &row[static_cast<std::size_t>(x) * cinfo.input_components]);
    }
    JSAMPROW rows[] = {row.data()};
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  // The size is final after jpeg_finish_compress. jpeg_destroy_compress does not release the
  // buffer of jpeg_mem_dest, so the bytes are copied here and the buffer is freed separately.
  Bytes bytes(buffer, buffer + size);
  jpeg_destroy_compress(&cinfo);
  std::free(buffer);
  return bytes;
}

Bytes encodeWithQt(const QImage& image, const char* format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (!image.save(&buffer, format)) throw std::runtime_error(std::string("Qt cannot write ") + format);
  return Bytes(data.begin(), data.end());
}

// LZW data without compression: every pixel is a literal code, and a clear code
// comes before the code table would need wider codes.
Bytes encodeGif(int width, int height, const std::vector<std::uint32_t>& palette,
                const std::vector<std::uint8_t>& indices) {
  int tableBits = 1;
  while ((1u << tableBits) < palette.size()) ++tableBits;
  // GIF allows no code size below 2, even for a two-colour table.
  const int minCodeSize = std::max(2, tableBits);
  const int codeBits = minCodeSize + 1;
  const unsigned clearCode = 1u << minCodeSize;
  const unsigned endCode = clearCode + 1;
  // With 5 colours the code size is 3: codes are 4 bits, clear is 8, end is 9 and the first free
  // code is 10. Six literals after a clear add five table entries, 10 to 14, so the decoder never
  // reaches the point where it would read 5-bit codes.
  const std::size_t literalsPerClear = (1u << minCodeSize) - 2;

  Bytes out = {'G', 'I', 'F', '8', '9', 'a'};
  auto put16 = [&](int v) {
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
  };
  put16(width);
  put16(height);
  out.push_back(0xF0 | (tableBits - 1));  // global colour table of 2^tableBits entries
  out.push_back(0);                       // background index
  out.push_back(0);                       // aspect
  for (std::size_t i = 0; i < (1u << tableBits); ++i) {
    // The table must have a power of two entries, so the unused ones are filled with black.
    const std::uint32_t c = i < palette.size() ? palette[i] : 0;
    out.push_back((c >> 16) & 0xFF);
    out.push_back((c >> 8) & 0xFF);
    out.push_back(c & 0xFF);
  }
  out.push_back(0x2C);  // image descriptor
  put16(0);
  put16(0);
  put16(width);
  put16(height);
  out.push_back(0);  // no local table, not interlaced

  Bytes data;
  std::uint32_t bitBuffer = 0;
  int bitCount = 0;
  auto putCode = [&](unsigned code) {
    // Codes are packed from the lowest bit up. A 4-bit clear code 8 followed by index 1 gives the
    // byte 0x18. Fewer than 8 bits remain after each call, so 32 bits are ample.
    bitBuffer |= code << bitCount;
    bitCount += codeBits;
    while (bitCount >= 8) {
      data.push_back(bitBuffer & 0xFF);
      bitBuffer >>= 8;
      bitCount -= 8;
    }
  };
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (i % literalsPerClear == 0) putCode(clearCode);
    putCode(indices[i]);
  }
  putCode(endCode);
  if (bitCount > 0) data.push_back(bitBuffer & 0xFF);

  out.push_back(static_cast<std::uint8_t>(minCodeSize));
  // GIF stores the data in blocks of at most 255 bytes, each led by its length; a length of zero
  // ends them.
  for (std::size_t at = 0; at < data.size(); at += 255) {
    const std::size_t n = std::min<std::size_t>(255, data.size() - at);
    out.push_back(static_cast<std::uint8_t>(n));
    out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
               data.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  out.push_back(0);     // end of image data
  out.push_back(0x3B);  // trailer
  return out;
}

Bytes gifBomb(int width, int height) {
  Bytes gif = encodeGif(1, 1, {0xFF000000u, 0xFFFFFFFFu}, {0});
  // Screen and frame must both claim the new size, or the frame would still be a single pixel. The
  // frame size follows the 13 header bytes, the 6-byte table, the descriptor's marker and its two
  // offsets: 13 + 6 + 5 = 24.
  constexpr std::size_t kScreenSize = 6, kFrameSize = 13 + 2 * 3 + 5;  // after the header and a 2-colour table
  for (const std::size_t at : {kScreenSize, kFrameSize}) {
    gif[at] = static_cast<std::uint8_t>(width & 0xFF);
    gif[at + 1] = static_cast<std::uint8_t>(width >> 8);
    gif[at + 2] = static_cast<std::uint8_t>(height & 0xFF);
    gif[at + 3] = static_cast<std::uint8_t>(height >> 8);
  }
  return gif;
}

Bytes hugeProgressiveJpeg(int width, int height, JpegColour colour) {
  Bytes jpeg = encodeJpeg({.width = 16, .height = 16, .colour = colour, .progressive = true});
  const std::size_t size = jpegSizeFieldOffset(jpeg);
  // The frame header holds the height before the width, the reverse of the parameters.
  putBigEndian16(jpeg, size, height);
  putBigEndian16(jpeg, size + 2, width);
  return jpeg;
}

Bytes cut(const Bytes& bytes, std::size_t keep) {
  // Asking to keep more than there is returns everything.
  return Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(std::min(keep, bytes.size())));
}

std::uint32_t quadrantColour(int x, int y, int width, int height) {
  const bool right = x >= width / 2, bottom = y >= height / 2;
  if (!bottom) return right ? 0xFF00FF00u : 0xFFFF0000u;
  return right ? 0xFFFFFFFFu : 0xFF0000FFu;
}

std::size_t jpegSizeFieldOffset(const Bytes& jpeg) {
  // The search starts after the two-byte start marker, and the bound keeps all four size bytes, i
  // + 5 to i + 8, inside the data.
  for (std::size_t i = 2; i + 8 < jpeg.size(); ++i) {
    // C0, C1 and C2 are the baseline, extended and progressive frame headers. Marker, length and
    // precision take 2 + 2 + 1 bytes, so the height starts at i + 5.
    if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC1 || jpeg[i + 1] == 0xC2)) return i + 5;
  }
  throw std::runtime_error("no start-of-frame segment");
}

void putBigEndian16(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<std::uint8_t>((value >> 8) & 0xFF);
  bytes[at + 1] = static_cast<std::uint8_t>(value & 0xFF);
}

// Copies by range, so zero bytes in the picture do not end the string.
std::string asString(const Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace langyu::imaging::testing
