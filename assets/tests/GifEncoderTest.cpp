// The GIF writer against Qt's GIF reader, and the colour reduction that keeps
// the skins' key colour exact.

#include <cstdint>

#include <gtest/gtest.h>

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#include "GeneratedFolder.h"
#include "writers/PictureEncoders.h"

namespace langyu::assets {
namespace {

constexpr QRgb kKey = qRgb(88, 88, 88);

// Returns a null image when Qt cannot decode the bytes. The conversion to RGB32 lets callers
// compare colours, whatever format the reader delivers.
QImage decodeGif(const std::string& bytes) {
  testing::ensureQtApplication();
  QByteArray data(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  QImageReader reader(&buffer, "gif");
  return reader.read().convertToFormat(QImage::Format_RGB32);
}

// A linear congruential step that wraps modulo 2^32, so a seed gives the same picture on every
// run. The shift drops the lowest bits, which repeat after very short periods in such generators.
std::uint32_t nextRandom(std::uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

// Pixels drawn from `colours` palette entries; `runs` makes long stretches
// of one colour, as pictures have.
IndexedPicture randomPicture(int width, int height, int colours, int runs, std::uint32_t seed) {
  IndexedPicture p;
  p.width = width;
  p.height = height;
  // Since 7 is odd, the red values differ for all i below 256, so no two entries share a colour.
  // More than 256 colours would not fit the one-byte indices below either.
  for (int i = 0; i < colours; ++i) p.palette.push_back(qRgb(i * 7 % 256, i * 13 % 256, i * 29 % 256));
  std::uint8_t current = 0;
  for (int i = 0; i < width * height; ++i) {
    // With runs at 0 each pixel draws a new index; with 40 about one pixel in 40 does, and the
    // others repeat the current one.
    if (runs == 0 || nextRandom(seed) % std::uint32_t(runs) == 0) current = std::uint8_t(nextRandom(seed) % colours);
    p.pixels.push_back(current);
  }
  return p;
}

void expectSamePixels(const IndexedPicture& written, const QImage& read) {
  // A failed assertion leaves only this helper, not the test that called it, but it does keep the
  // loops from reading a picture of the wrong size.
  ASSERT_EQ(read.size(), QSize(written.width, written.height));
  for (int y = 0; y < written.height; ++y) {
    for (int x = 0; x < written.width; ++x) {
      const QRgb want = written.palette[written.pixels[std::size_t(y) * written.width + x]] | 0xff000000u;
      ASSERT_EQ(read.pixel(x, y), want) << x << "," << y;
    }
  }
}

struct GifCase {
  const char* name;
  int width, height, colours, runs;
};

class GifRoundTrip : public ::testing::TestWithParam<GifCase> {};

TEST_P(GifRoundTrip, QtReadsBackEveryPixel) {
  const GifCase& c = GetParam();
  const IndexedPicture picture = randomPicture(c.width, c.height, c.colours, c.runs, 7u);
  expectSamePixels(picture, decodeGif(encodeGif(picture)));
}

// The noise case has 64000 pixels, far more than needed to fill the 4096 codes that GIF's 12-bit
// limit allows. Five colours are not a power of two, while GIF colour tables are, so that table
// needs padding.
INSTANTIATE_TEST_SUITE_P(
    Pictures, GifRoundTrip,
    ::testing::Values(GifCase{"OnePixel", 1, 1, 2, 0}, GifCase{"TwoColours", 37, 11, 2, 0},
                      GifCase{"NoiseFillsTheCodeTable", 320, 200, 256, 0},
                      GifCase{"LongRuns", 400, 300, 200, 40}, GifCase{"OddPaletteSize", 50, 50, 5, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The code width must grow exactly where a decoder's does, also on the very
// last code: many small pictures end at every possible table size.
TEST(GifEncoder, EndsCleanlyAtEveryTableSize) {
  for (int n = 1; n <= 700; n += 3) {
    const IndexedPicture picture = randomPicture(n, 1, 4, 0, std::uint32_t(n));
    const QImage read = decodeGif(encodeGif(picture));
    ASSERT_FALSE(read.isNull()) << n;
    expectSamePixels(picture, read);
  }
}

TEST(ColourReduction, KeepsTheKeyColourExactAndOnlyWhereItWas) {
  QImage picture(256, 64, QImage::Format_RGB32);
  for (int y = 0; y < 64; ++y) {
    // Red follows x and blue follows y, so all 16384 pixels differ and the reduction has to merge
    // colours. None is the key colour by chance: red and blue are both 88 only at (88, 22), where
    // green is 154.
    for (int x = 0; x < 256; ++x) picture.setPixel(x, y, qRgb(x, (x + y * 3) % 256, y * 4));
  }
  for (int x = 0; x < 256; ++x) picture.setPixel(x, 0, kKey);
  picture.setPixel(100, 30, qRgb(88, 88, 89));  // next to the key colour, must not join it

  const IndexedPicture reduced = toIndexedPicture(picture, kKey);
  EXPECT_LE(reduced.palette.size(), 256u);
  const QImage read = decodeGif(encodeGif(reduced));
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 256; ++x) {
      // The comparison runs both ways: a lost key pixel fails, and so does another colour that was
      // merged into the key.
      const bool wasKey = (picture.pixel(x, y) & 0xffffff) == (kKey & 0xffffff);
      ASSERT_EQ((read.pixel(x, y) & 0xffffff) == (kKey & 0xffffff), wasKey) << x << "," << y;
    }
  }
}

TEST(ColourReduction, KeepsPicturesOfFewColoursExact) {
  QImage picture(40, 30, QImage::Format_RGB32);
  for (int y = 0; y < 30; ++y) {
    // Ten steps of red times ten of green make 100 colours, which fit a 256-entry palette without
    // merging.
    for (int x = 0; x < 40; ++x) picture.setPixel(x, y, qRgb((x / 4) * 25, (y / 3) * 25, 200));
  }
  const QImage read = decodeGif(encodeGif(picture, kKey));
  EXPECT_EQ(read, picture.convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace langyu::assets
