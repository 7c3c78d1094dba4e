/*
 * Checks what decodeJpeg makes of pictures encoded in memory: the colours of each colour space,
 * the size picked by DCT scaling, and the kind and text of each refusal. encodeJpeg builds a good
 * stream first; the damaged and oversized inputs come from cutting that stream or rewriting the
 * size in its frame header, so no test reads a file. quadrantColour serves both as paint and as
 * expected answer, and colourNear absorbs the coding loss between the two. An outcome's ok() is
 * asserted before its value() or failure() is read.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestPictures.h"
#include "imaging/DecodeBudget.h"
#include "imaging/JpegDecoder.h"

using langyu::Outcome;
using namespace langyu::imaging;
using namespace langyu::imaging::testing;

namespace {

constexpr int kTolerance = 6;  // JPEG is lossy; flat areas at quality 95 come out within a few levels

::testing::AssertionResult colourNear(std::uint32_t actual, std::uint32_t expected) {
  // Alpha is compared along with the colours, so a transparent pixel does not match an opaque one.
  // The channels are held as ints because the difference may be negative: 0xFA against 0xFF gives
  // -5 and passes, 0xF8 gives -7 and fails.
  for (const int shift : {24, 16, 8, 0}) {
    const int a = (actual >> shift) & 0xFF, e = (expected >> shift) & 0xFF;
    if (std::abs(a - e) > kTolerance) {
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

TEST(JpegDecoder, DecodesEveryColourSpaceInPlaceAndOpaque) {
  struct Case {
    const char* name;
    JpegColour colour;
    bool progressive;
  } cases[] = {
      {"YCbCr", JpegColour::YCbCr, false},
      {"YCbCr progressive", JpegColour::YCbCr, true},
      {"RGB without colour transform", JpegColour::Rgb, false},
      {"CMYK Adobe inverted", JpegColour::CmykAdobe, false}, {"CMYK plain", JpegColour::CmykPlain, false},
      {"YCCK", JpegColour::Ycck, false},
  };
  // The quadrants meet at x 16 and y 12. The four points probed below lie one in each quadrant and
  // at least 7 pixels from a seam, where coding blurs the colours.
  const int w = 32, h = 24;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes jpeg = encodeJpeg({.width = w, .height = h, .colour = c.colour, .progressive = c.progressive,
                                   .pixel = [&](int x, int y) { return quadrantColour(x, y, w, h); }});
    const Outcome<Picture> picture = decodeJpeg(jpeg);
    ASSERT_TRUE(picture.ok()) << picture.failure().reason();
    ASSERT_EQ(picture.value().width(), w);
    ASSERT_EQ(picture.value().height(), h);
    EXPECT_FALSE(picture.value().hasAlpha());
    for (const auto& [x, y] : {std::pair{4, 4}, {27, 4}, {4, 19}, {27, 19}}) {
      EXPECT_TRUE(colourNear(picture.value().pixel(x, y), quadrantColour(x, y, w, h))) << x << "," << y;
    }
  }
}

TEST(JpegDecoder, DecodesGreyToEqualChannels) {
  // The step at x 8 falls on the border between two 8x8 blocks, so each block is flat and neither
  // probe sees ringing from the other half.
  const Bytes jpeg = encodeJpeg({.width = 16, .height = 8, .colour = JpegColour::Grey,
                                 .pixel = [](int x, int) { return x < 8 ? 0xFF202020u : 0xFFC0C0C0u; }});
  const Outcome<Picture> picture = decodeJpeg(jpeg);
  ASSERT_TRUE(picture.ok()) << picture.failure().reason();
  EXPECT_TRUE(colourNear(picture.value().pixel(2, 3), 0xFF202020u));
  EXPECT_TRUE(colourNear(picture.value().pixel(13, 3), 0xFFC0C0C0u));
  // A grey file has one component, so the three channels must be copies of one another. That is
  // compared exactly, without the tolerance.
  const std::uint32_t p = picture.value().pixel(13, 3);
  EXPECT_EQ(p & 0xFF, (p >> 8) & 0xFF);
  EXPECT_EQ(p & 0xFF, (p >> 16) & 0xFF);
}

// The sizes follow from 100x60: 1/8 is 12.5 x 7.5, rounded up to 13x8, then 25x15 and 50x30. Both
// sides must cover the request, so 13x9 already needs 1/4 because 8 rows are too few. A request
// larger than the picture gives full size, never an enlarged one.
TEST(JpegDecoder, AtLeastPicksTheSmallestDctScaleThatCovers) {
  struct Case {
    std::optional<PixelSize> atLeast;
    int width, height;
  } cases[] = {
      {std::nullopt, 100, 60},  // full size
      {PixelSize{1, 1}, 13, 8},     {PixelSize{13, 8}, 13, 8},    // 1/8, rounded up
      {PixelSize{14, 8}, 25, 15},   {PixelSize{13, 9}, 25, 15},   // 1/4
      {PixelSize{26, 1}, 50, 30},   {PixelSize{50, 30}, 50, 30},  // 1/2
      {PixelSize{51, 30}, 100, 60}, {PixelSize{400, 400}, 100, 60},
  };
  // Baseline and progressive files must agree on every size, since a progressive one goes through
  // a buffer of coefficients before any row comes out.
  for (const bool progressive : {false, true}) {
    const Bytes jpeg = encodeJpeg({.width = 100, .height = 60, .progressive = progressive,
                                   .pixel = [](int x, int y) { return quadrantColour(x, y, 100, 60); }});
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "progressive " << progressive << " want " << c.width << "x" << c.height);
      const Outcome<Picture> picture = decodeJpeg(jpeg, {.atLeast = c.atLeast});
      ASSERT_TRUE(picture.ok()) << picture.failure().reason();
      EXPECT_EQ(picture.value().width(), c.width);
      EXPECT_EQ(picture.value().height(), c.height);
      // Scaled or not, the picture is the same: the top-left quadrant is red.
      EXPECT_TRUE(colourNear(picture.value().pixel(1, 1), 0xFFFF0000u));
    }
  }
}

// With eitherSide one covered side is enough, because a picture fitted inside an area is limited
// by the side that fills first. For 400x30 the 1/2 scale qualifies by its 30 rows alone; 400x31
// misses it by one row and falls back to full size.
TEST(JpegDecoder, EitherSideIsEnoughForAPictureThatIsScaledToFitInside) {
  struct Case {
    PixelSize atLeast;
    int width, height;
  } cases[] = {
      {{13, 400}, 13, 8},   // wide enough at 1/8, however high the area
      {{14, 400}, 25, 15},  // 1/4
      {{400, 30}, 50, 30},  // high enough at 1/2
      {{400, 31}, 100, 60},
  };
  const Bytes jpeg = encodeJpeg({.width = 100, .height = 60});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "area " << c.atLeast.width << "x" << c.atLeast.height);
    const Outcome<Picture> picture = decodeJpeg(jpeg, {.atLeast = c.atLeast, .eitherSide = true});
    ASSERT_TRUE(picture.ok()) << picture.failure().reason();
    EXPECT_EQ(picture.value().width(), c.width);
    EXPECT_EQ(picture.value().height(), c.height);
  }
}

TEST(JpegDecoder, DamagedDataIsAnErrorNeverAGuess) {
  // A gradient gives every block its own data; 63 * 4 = 252 keeps both channels within a byte.
  const Bytes good = encodeJpeg({.width = 64, .height = 64, .pixel = [](int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4);
  }});
  // The undamaged stream has to decode first, otherwise the failures below would prove nothing
  // about the damage.
  ASSERT_TRUE(decodeJpeg(good).ok());
  const std::size_t sof = jpegSizeFieldOffset(good);

  // libjpeg treats a premature end as a warning and fills in the missing part, so these cases hold
  // only while the decoder turns such warnings into errors. "remature end" leaves out the first
  // letter because libjpeg has two such messages, one with a capital and one without. The garbage
  // reaches byte 39 and takes a quantization table's marker with it.
  struct Case {
    const char* name;
    std::function<Bytes(Bytes)> damage;
    const char* message;  // part of the error text
  } cases[] = {
      {"empty", [](Bytes) { return Bytes{}; }, "Empty input"},
      {"only the start marker", [](Bytes b) { return Bytes(b.begin(), b.begin() + 2); }, "Premature end"},
      {"cut in half", [](Bytes b) { return Bytes(b.begin(), b.begin() + b.size() / 2); }, "remature end"},
      {"end marker missing", [](Bytes b) { return Bytes(b.begin(), b.end() - 2); }, "Premature end"},
      {"zero width", [&](Bytes b) { putBigEndian16(b, sof + 2, 0); return b; }, "Empty JPEG image"},
      {"garbage after the start marker", [](Bytes b) { std::fill(b.begin() + 2, b.begin() + 40, 0x5A); return b; },
       "Quantization table"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The damage functions take their bytes by value, so each case starts again from the intact
    // stream.
    const Outcome<Picture> picture = decodeJpeg(c.damage(good));
    ASSERT_FALSE(picture.ok());
    EXPECT_EQ(picture.failure().kind<LoadFailure>(), LoadFailure::Corrupt);
    EXPECT_NE(picture.failure().reason().find(c.message), std::string::npos) << picture.failure().reason();
  }
}

TEST(JpegDecoder, HundredsOfProgressiveScansAreRefused) {
  // A valid script of 442 scans: one pass over the picture per scan.
  const Bytes jpeg = encodeJpeg({.width = 32, .height = 32, .colour = JpegColour::Grey, .hundredsOfScans = true});
  const Outcome<Picture> picture = decodeJpeg(jpeg);
  // The stream itself is valid, so it is the number of scans that must cause the refusal, and the
  // reason has to say so.
  ASSERT_FALSE(picture.ok());
  EXPECT_EQ(picture.failure().kind<LoadFailure>(), LoadFailure::Corrupt);
  EXPECT_NE(picture.failure().reason().find("scans"), std::string::npos) << picture.failure().reason();
}

TEST(JpegDecoder, RefusesPicturesBeyondThePixelLimitsBeforeDecoding) {
  Bytes huge = encodeJpeg({.width = 16, .height = 16});
  const std::size_t sof = jpegSizeFieldOffset(huge);
  // 60000 is below libjpeg's own limit of 65500 per side, so the refusal tests the decoder's pixel
  // limit and not the library's. The entropy data still describes 16x16, which is why the kind
  // matters: a decoder that went on to the pixels would report Corrupt instead.
  putBigEndian16(huge, sof, 60000);
  putBigEndian16(huge, sof + 2, 60000);
  // Refused even when the scaled output would be small: every block would still be decoded.
  for (const auto& atLeast : {std::optional<PixelSize>{}, std::optional<PixelSize>{PixelSize{1, 1}}}) {
    const Outcome<Picture> picture = decodeJpeg(huge, {.atLeast = atLeast});
    ASSERT_FALSE(picture.ok());
    EXPECT_EQ(picture.failure().kind<LoadFailure>(), LoadFailure::TooLarge);
  }

  // A progressive file keeps coefficients for the whole picture: 11500 x 11500
  // would need about 400 MB, beyond the program's picture budget and the
  // decoder's memory limit, though its 1/8 scale is small and the file tiny.
  Bytes progressive = encodeJpeg({.width = 16, .height = 16, .progressive = true});
  const std::size_t progressiveSof = jpegSizeFieldOffset(progressive);
  putBigEndian16(progressive, progressiveSof, 11500);
  putBigEndian16(progressive, progressiveSof + 2, 11500);
  const Outcome<Picture> buffered = decodeJpeg(progressive, {.atLeast = PixelSize{1, 1}});
  ASSERT_FALSE(buffered.ok());
  EXPECT_EQ(buffered.failure().kind<LoadFailure>(), LoadFailure::TooLarge) << buffered.failure().reason();

  // The pixel limit applies to the decoded size: 16x16 is 256 pixels, its 1/8 scale 4.
  const Bytes small = encodeJpeg({.width = 16, .height = 16});
  const Outcome<Picture> full = decodeJpeg(small, {.atLeast = std::nullopt, .maxPixels = 100});
  ASSERT_FALSE(full.ok());
  EXPECT_EQ(full.failure().kind<LoadFailure>(), LoadFailure::TooLarge);
  const Outcome<Picture> scaled = decodeJpeg(small, {.atLeast = PixelSize{1, 1}, .maxPixels = 100});
  ASSERT_TRUE(scaled.ok()) << scaled.failure().reason();
  EXPECT_EQ(scaled.value().width(), 2);
}

TEST(JpegDecoder, AnAbandonedDecodeStopsAtTheNextRowAndHoldsNothing) {
  // 64 rows: asked at every one of them, the decode gives up at the third question.
  DecodeBudget budget(DecodeBudget::kDefaultBytes);
  for (const bool progressive : {false, true}) {
    // The callback says yes exactly once. A decoder that asked again after that answer would push
    // the count to 4, so the check for 3 proves both where it stops and that it stops for good.
    int asked = 0;
    const Outcome<Picture> picture = decodeJpeg(encodeJpeg({.width = 64, .height = 64, .progressive = progressive}),
                                                {.budget = &budget, .abandoned = [&] { return ++asked == 3; }});
    ASSERT_FALSE(picture.ok()) << "progressive " << progressive;
    EXPECT_EQ(picture.failure().kind<LoadFailure>(), LoadFailure::Abandoned) << picture.failure().reason();
    EXPECT_EQ(asked, 3) << "progressive " << progressive;
    // The same budget serves both rounds, so a share left behind by the first would also show in
    // the second.
    EXPECT_EQ(budget.held(), 0) << "progressive " << progressive;
  }
}

}  // namespace
