/*
 * Checks the way from QImage to Picture and back: pixels, alpha flag, matching format, and which
 * conversions share memory. sample paints an image whose colour and alpha vary, then converts it
 * to the format under test.
 */
#include <gtest/gtest.h>

#include "imaging/Picture.h"

using langyu::imaging::Picture;

namespace {

QImage sample(QImage::Format format) {
  QImage image(5, 3, QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) image.setPixel(x, y, qRgba(40 * x, 80 * y, 7, 255 - 50 * x));
  return image.convertToFormat(format);
}

TEST(Picture, FromQImageKeepsEveryPixelWhateverTheFormat) {
  const QImage::Format formats[] = {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied,
                                    QImage::Format_RGB32, QImage::Format_RGB888, QImage::Format_Indexed8};
  for (const QImage::Format format : formats) {
    SCOPED_TRACE(format);
    const QImage image = sample(format);
    const Picture picture = Picture::fromQImage(image);
    // The expectation comes from the converted image, not from the original paint. What
    // premultiplying or an indexed palette already lost is therefore not blamed on Picture.
    const QImage expected =
        image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    ASSERT_EQ(picture.width(), 5);
    ASSERT_EQ(picture.height(), 3);
    EXPECT_EQ(picture.hasAlpha(), image.hasAlphaChannel());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 5; ++x) EXPECT_EQ(picture.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
  }
}

TEST(Picture, ConvertsBackToTheMatchingQImageFormat) {
  Picture opaque(2, 2, 0xFF102030u);
  opaque.setPixel(1, 1, 0xFF405060u);
  const QImage copy = opaque.toQImage();
  EXPECT_EQ(copy.format(), QImage::Format_RGB32);
  EXPECT_EQ(copy.pixel(1, 1), 0xFF405060u);
  EXPECT_EQ(Picture::fromQImage(copy), opaque);

  Picture translucent(1, 1, 0x80FF0000u);
  translucent.setHasAlpha(true);
  EXPECT_EQ(translucent.toQImage().format(), QImage::Format_ARGB32);
  EXPECT_EQ(translucent.toQImage().pixel(0, 0), 0x80FF0000u);
}

TEST(Picture, ViewSharesThePixelsAndCopyDoesNot) {
  const Picture picture(3, 2, 0xFFABCDEFu);
  const QImage view = picture.view();
  // Equal addresses prove that the view owns no pixels, so the picture must outlive it. constBits
  // is needed here because bits could detach the image and return a copy's address.
  EXPECT_EQ(static_cast<const void*>(view.constBits()), static_cast<const void*>(picture.pixels().data()));
  EXPECT_NE(static_cast<const void*>(picture.toQImage().constBits()), static_cast<const void*>(picture.pixels().data()));
  EXPECT_TRUE(Picture().view().isNull());
  EXPECT_TRUE(Picture::fromQImage(QImage()).isEmpty());
}

}  // namespace
