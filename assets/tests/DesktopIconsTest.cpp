// The desktop menu icons: every program at every hicolor size, a square PNG
// of exactly that size with a transparent background and a visible picture.

#include <gtest/gtest.h>

#include <QImageReader>

#include "GeneratedFolder.h"
#include "desktop/DesktopIcons.h"

namespace langyu::assets {
namespace {

TEST(DesktopIcons, EachProgramHasASquarePngAtEverySizeWithATransparentCorner) {
  testing::ensureQtApplication();
  for (const std::string_view name : desktop::kIconNames) {
    for (const int pixels : desktop::kIconSizes) {
      const std::string path = desktop::iconPath(name, pixels);
      SCOPED_TRACE(path);
      QImageReader reader(QString::fromStdString((testing::generatedFolder() / path).string()));
      EXPECT_EQ(reader.format(), "png");
      const QImage icon = reader.read();
      ASSERT_EQ(icon.size(), QSize(pixels, pixels));
      EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0);
      int opaque = 0;
      for (int y = 0; y < pixels; ++y) {
        for (int x = 0; x < pixels; ++x) opaque += qAlpha(icon.pixel(x, y)) == 255;
      }
      EXPECT_GT(opaque, pixels * pixels / 5);  // a picture, not a speck
    }
  }
}

}  // namespace
}  // namespace langyu::assets
