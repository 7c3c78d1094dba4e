/*
 * Checks that loadPicture and decodePicture choose the decoder from the content, return the exact
 * pixels, and sort failures into the right LoadFailure kind. Each test builds its bytes in memory,
 * from Qt's writers, encodeGif or encodeJpeg; tests that need a path write them into a TempDir
 * under a chosen, often misleading, name. Damaged inputs are good files cut short or with header
 * bytes overwritten at fixed offsets, so those offsets depend on the layout the encoders produce.
 * Expected images are computed from the same patterns as the input and not by decoding it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <filesystem>

#include "TestPictures.h"
#include "imaging/FormatChecks.h"
#include "imaging/PictureLoader.h"
#include "testsupport/TempDir.h"

using langyu::Outcome;
using namespace langyu::imaging;
using namespace langyu::imaging::testing;
using langyu::testing::TempDir;

namespace {

// Five colours make encodeGif pad its table to eight entries. The offset of the GIF frame size
// patched further down counts on that, so adding colours beyond eight would move it.
const std::vector<std::uint32_t> kPalette = {0xFF585858u, 0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFFFFu};

// 7x5, every palette colour in a diagonal pattern.
std::uint8_t gifIndex(int x, int y) { return static_cast<std::uint8_t>((x + y) % kPalette.size()); }

Bytes smallGif() {
  std::vector<std::uint8_t> indices;
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) indices.push_back(gifIndex(x, y));
  return encodeGif(7, 5, kPalette, indices);
}

QImage smallGifPixels() {
  QImage image(7, 5, QImage::Format_RGB32);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 7; ++x) image.setPixel(x, y, kPalette[gifIndex(x, y)]);
  return image;
}

// Stepping the colour by 3 per column and 1 per row makes every pixel differ from its direct
// neighbours, so a shifted or flipped picture cannot pass. With just five colours the conversion
// to Indexed8 loses nothing.
QImage sampleImage(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) image.setPixel(x, y, kPalette[(x * 3 + y) % kPalette.size()]);
  return image;
}

// Alpha is forced to opaque on both sides, so colours alone are compared. The function returns
// void because ASSERT_ needs it, and a failed ASSERT_ leaves this helper but not the calling test.
void expectSamePixels(const Picture& picture, const QImage& expected) {
  ASSERT_EQ(picture.width(), expected.width());
  ASSERT_EQ(picture.height(), expected.height());
  for (int y = 0; y < expected.height(); ++y)
    for (int x = 0; x < expected.width(); ++x)
      ASSERT_EQ(picture.pixel(x, y) | 0xFF000000u, expected.pixel(x, y) | 0xFF000000u) << x << "," << y;
}

TEST(PictureLoader, FormatComesFromTheContentNotTheName) {
  TempDir dir;
  const QImage image = sampleImage(9, 6);
  const Bytes gif = smallGif();
  struct Case {
    const char* fileName;
    Bytes bytes;
    QImage expected;
  } cases[] = {
      {"skin.bmp", encodeWithQt(image, "BMP"), image},
      {"skin.skn", encodeWithQt(image, "BMP"), image},
      {"skin.gif", gif, smallGifPixels()},
      {"gif.skn", gif, smallGifPixels()},
      {"bitmap.gif", encodeWithQt(image, "BMP"), image},
      {"10.ico", encodeWithQt(image, "ICO"), image},
      {"icon.bmp", encodeWithQt(image, "ICO"), image},
      {"eight-bit.skn", encodeWithQt(image.convertToFormat(QImage::Format_Indexed8), "BMP"), image},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fileName);
    ASSERT_FALSE(c.expected.isNull());
    const Outcome<Picture> picture = loadPicture(dir.write(c.fileName, asString(c.bytes)));
    ASSERT_TRUE(picture.ok()) << picture.failure().reason();
    expectSamePixels(picture.value(), c.expected);
  }
}

TEST(PictureLoader, JpegContentGoesToLibjpegWhateverTheName) {
  // Only libjpeg's DCT scaling can give a 1/8 size: Qt's reader is not involved.
  TempDir dir;
  // Both sides divide evenly by 8, so 10x5 involves no rounding.
  const Bytes jpeg = encodeJpeg({.width = 80, .height = 40});
  for (const char* name : {"photo.jpg", "skin.bmp", "skin.skn", "noextension"}) {
    SCOPED_TRACE(name);
    const Outcome<Picture> picture = loadPicture(dir.write(name, asString(jpeg)), {.atLeast = PixelSize{1, 1}});
    ASSERT_TRUE(picture.ok()) << picture.failure().reason();
    EXPECT_EQ(picture.value().width(), 10);
    EXPECT_EQ(picture.value().height(), 5);
  }
}

TEST(PictureLoader, BadFilesAreErrorsOfTheRightKind) {
  TempDir dir;
  const QImage image = sampleImage(40, 30);
  const Bytes bmp = encodeWithQt(image, "BMP");
  const Bytes ico = encodeWithQt(image, "ICO");
  const Bytes gif = smallGif();
  // Takes the bytes by value and returns the changed copy, so calls can be nested, as the GIF case
  // does for its screen and its frame.
  auto patched = [](Bytes b, std::size_t at, std::initializer_list<std::uint8_t> values) {
    std::copy(values.begin(), values.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
  };
  std::filesystem::create_directory(dir.file("folder.bmp"));
  // Opening a pipe for reading normally blocks until a writer comes. A loader that opened this
  // path without care would hang the test, not fail it.
  ASSERT_EQ(::mkfifo(dir.file("pipe.bmp").c_str(), 0600), 0);

  using Kind = LoadFailure;
  // Offsets in the bitmap header: width at 18, height at 22, planes at 26, little-endian, so A0 86
  // 01 00 is 100000. In the GIF the screen size is at 6 and the frame size at 42: 13 bytes of
  // header, 24 of colour table, then 5 of the image descriptor. Cutting 6 bytes off the GIF takes
  // the trailer, the block terminator and the last four bytes of LZW data.
  struct Case {
    const char* name;
    std::string path;
    Kind kind;
  } cases[] = {
      {"missing", dir.file("missing.bmp"), Kind::NotFound},
      {"a folder", dir.file("folder.bmp"), Kind::NotFound},
      {"a named pipe, refused without waiting for a writer", dir.file("pipe.bmp"), Kind::NotFound},
      {"empty", dir.write("empty.skn", ""), Kind::Unsupported},
      {"text", dir.write("text.bmp", "not a picture at all"), Kind::Unsupported},
      {"PNG is not a skin format", dir.write("p.bmp", asString(encodeWithQt(image, "PNG"))), Kind::Unsupported},
      {"bitmap cut in half", dir.write("half.bmp", asString(cut(bmp, bmp.size() / 2))), Kind::Corrupt},
      {"bitmap missing its last byte", dir.write("last.bmp", asString(cut(bmp, bmp.size() - 1))), Kind::Corrupt},
      {"bitmap header only", dir.write("head.bmp", asString(cut(bmp, 20))), Kind::Corrupt},
      {"bitmap of 24 bits per pixel claiming 7 planes", dir.write("planes.bmp", asString(patched(bmp, 26, {7}))),
       Kind::Corrupt},
      {"icon cut in half", dir.write("half.ico", asString(cut(ico, ico.size() / 2))), Kind::Corrupt},
      {"GIF cut in its pixel data", dir.write("half.gif", asString(cut(gif, gif.size() - 6))), Kind::Corrupt},
      {"GIF header only", dir.write("head.gif", asString(cut(gif, 13))), Kind::Corrupt},
      // 100000 x 100000 in the header of an otherwise tiny file
      {"bitmap header claiming 10^10 pixels",
       dir.write("huge.bmp", asString(patched(bmp, 18, {0xA0, 0x86, 0x01, 0x00, 0xA0, 0x86, 0x01, 0x00}))),
       Kind::TooLarge},
      {"GIF screen and frame of 65535 x 65535",
       dir.write("huge.gif", asString(patched(patched(gif, 6, {0xFF, 0xFF, 0xFF, 0xFF}),
                                              13 + 3 * 8 + 5, {0xFF, 0xFF, 0xFF, 0xFF}))),
       Kind::TooLarge},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome<Picture> picture = loadPicture(c.path);
    ASSERT_FALSE(picture.ok());
    EXPECT_EQ(picture.failure().kind<LoadFailure>(), c.kind) << picture.failure().reason();
    EXPECT_FALSE(picture.failure().reason().empty());
  }
}

TEST(PictureLoader, PixelBudgetAppliesToQtFormatsToo) {
  const Bytes bmp = encodeWithQt(sampleImage(40, 30), "BMP");
  // 40 * 30 is 1200 pixels, so the limit is inclusive: 1200 passes and 1199 is refused.
  EXPECT_TRUE(decodePicture(bmp, {.atLeast = std::nullopt, .maxPixels = 1200}).ok());
  const Outcome<Picture> refused = decodePicture(bmp, {.atLeast = std::nullopt, .maxPixels = 1199});
  ASSERT_FALSE(refused.ok());
  EXPECT_EQ(refused.failure().kind<LoadFailure>(), LoadFailure::TooLarge);
}

TEST(PictureLoader, BitmapCompletenessFollowsTheHeaderBottomUpOrTopDown) {
  // Rows of 40 pixels at 24 bits are 120 bytes.
  const QImage image = sampleImage(40, 30);
  const Bytes bmp = encodeWithQt(image, "BMP");
  EXPECT_FALSE(bmpPixelDataIsCut(bmp));
  // 120 is a multiple of four, so the rows carry no padding and this removes exactly one whole
  // row.
  EXPECT_TRUE(bmpPixelDataIsCut(Bytes(bmp.begin(), bmp.end() - 120)));

  // A negative height stores the same rows top row first.
  Bytes topDown = bmp;
  // The height is the 32-bit field at offset 22. memcpy writes it in the machine's own byte order,
  // which matches the file format on little-endian machines.
  const std::int32_t negative = -30;
  std::memcpy(&topDown[22], &negative, 4);
  EXPECT_FALSE(bmpPixelDataIsCut(topDown));
  const Outcome<Picture> picture = decodePicture(topDown);
  ASSERT_TRUE(picture.ok()) << picture.failure().reason();
  // Qt wrote the rows bottom row first. Read as top row first, the same bytes give the picture
  // upside down, hence the vertical mirror.
  expectSamePixels(picture.value(), image.mirrored(false, true));
}

}  // namespace
