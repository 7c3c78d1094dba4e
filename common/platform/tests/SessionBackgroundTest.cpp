/*
 * Checks what backgroundPicture draws from an optional setting of address, options and colour by
 * reading pixels of the result. One test passes settings that yield no picture and expects a
 * single flat colour over the full size; the other places a red and blue picture under several
 * options and probes chosen points. Both take their source pictures from twoHalves, which writes
 * them into a TempDir, and pass them on as file URLs made by uriOf, so the directory has to
 * outlive the calls.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QColor>
#include <QImage>
#include <QUrl>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/session/SessionBackground.h"
#include "testsupport/TempDir.h"

using langyu::platform::backgroundPicture;
using langyu::platform::BackgroundSetting;
using langyu::platform::kPlainBackground;
using langyu::testing::TempDir;

namespace {

QString uriOf(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)).toString(); }

// A picture of two halves, red on the left and blue on the right.
std::string twoHalves(TempDir& dir, const char* name, int width, int height, const char* format) {
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::red);
  for (int y = 0; y < height; ++y) {
    // The right half starts at width / 2: with a width of 8, columns 0 to 3 stay red and 4 to 7
    // turn blue.
    for (int x = width / 2; x < width; ++x) picture.setPixel(x, y, qRgb(0, 0, 255));
  }
  const std::string path = dir.file(name);
  picture.save(QString::fromStdString(path), format);
  return path;
}

// Compares the whole QRgb, alpha included, so a see-through pixel of the right colour fails
// against a qRgb value, whose alpha is 255. An image without pixels passes, which is why the
// caller asserts the size first.
bool filledWith(const QImage& image, QRgb colour) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != colour) return false;
    }
  }
  return true;
}

// Whatever the session names, the saver gets a whole picture of the screen's
// size: the background, or its colour, or plain dark grey, never garbage.
TEST(SessionBackground, WhatCannotBeShownFallsBackToTheColourThenToPlainDark) {
  TempDir dir;
  const std::string pipe = dir.file("pipe.png");
  // Nothing opens the writing end of this pipe, so a plain blocking open for reading would hang
  // the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const std::string notAPicture = dir.write("background.xml", "<background><static><file>x</file></static></background>");
  const std::string picture = twoHalves(dir, "p.png", 8, 4, "PNG");
  // The "#128034" of the cases, written as channels.
  const QRgb green = qRgb(0x12, 0x80, 0x34);
  struct Case {
    const char* name;
    std::optional<BackgroundSetting> setting;
    QRgb expected;
  };
  const Case cases[] = {
      {"no schema", std::nullopt, kPlainBackground},
      {"options none", BackgroundSetting{uriOf(picture), "none", "#128034"}, green},
      {"missing file", BackgroundSetting{uriOf(dir.file("gone.png")), "zoom", "#128034"}, green},
      {"a slide-show description", BackgroundSetting{uriOf(notAPicture), "zoom", "#128034"}, green},
      {"a pipe, not waited for", BackgroundSetting{uriOf(pipe), "zoom", "#128034"}, green},
      {"a web address", BackgroundSetting{"https://example.invalid/p.png", "zoom", "#128034"}, green},
      {"empty address", BackgroundSetting{"", "zoom", "#128034"}, green},
      {"no colour either", BackgroundSetting{uriOf(dir.file("gone.png")), "zoom", "teal-ish"}, kPlainBackground},
  };
  for (const Case& c : cases) {
    const QImage screen = backgroundPicture(c.setting, 64, 48);
    ASSERT_EQ(screen.size(), QSize(64, 48)) << c.name;
    EXPECT_TRUE(filledWith(screen, c.expected)) << c.name << ": " << std::hex << screen.pixel(0, 0);
  }
}

TEST(SessionBackground, ThePictureIsPlacedAsItsOptionsSay) {
  TempDir dir;
  const QString png = uriOf(twoHalves(dir, "p.png", 40, 20, "PNG"));
  // Ten times the PNG's size, so that covering the screen shrinks this picture to 160 × 80, where
  // the PNG has to be enlarged fourfold.
  const QString jpeg = uriOf(twoHalves(dir, "p.jpg", 400, 200, "JPEG"));
  const QRgb green = qRgb(0, 128, 0), red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
  // Scaling and JPEG coding shift colours a little, so each channel may be off by up to 39. Red,
  // green and blue here lie at least 128 apart in some channel and cannot be mistaken for one
  // another.
  const auto near = [](QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 && std::abs(qBlue(a) - qBlue(b)) < 40;
  };
  // A point on the screen and the colour due there. Centered, the 40 × 20 picture covers x 20 to
  // 59 and y 30 to 49, so (25, 40) is red and (40, 20) still background. As wallpaper, x = 65 lies
  // 25 into the second tile, past its seam at 20, and is blue.
  struct Probe {
    QPoint at;
    QRgb colour;
  };
  struct Case {
    const char* name;
    QString uri;
    const char* options;
    std::vector<Probe> probes;
  };
  // The screen is 80 × 80.
  const Case cases[] = {
      // Covered: 160 × 80, its middle shown: the seam at x = 40.
      {"zoom", png, "zoom", {{{10, 10}, red}, {{70, 70}, blue}, {{38, 40}, red}, {{42, 40}, blue}}},
      {"zoom of a JPEG decoded smaller", jpeg, "zoom", {{{10, 10}, red}, {{70, 70}, blue}}},
      {"spanned", png, "spanned", {{{10, 10}, red}, {{70, 70}, blue}}},
      // Fitted: 80 × 40 in the middle, the colour above and below.
      {"scaled", png, "scaled", {{{10, 5}, green}, {{10, 40}, red}, {{70, 40}, blue}, {{70, 75}, green}}},
      {"stretched", png, "stretched", {{{10, 5}, red}, {{70, 75}, blue}}},
      // Its own size, 40 × 20, in the middle.
      {"centered", png, "centered", {{{10, 40}, green}, {{25, 40}, red}, {{55, 40}, blue}, {{40, 20}, green}}},
      // Tiles of 40 × 20 from the corner.
      {"wallpaper", png, "wallpaper", {{{5, 5}, red}, {{25, 5}, blue}, {{45, 65}, red}, {{65, 65}, blue}}},
  };
  for (const Case& c : cases) {
    const QImage screen = backgroundPicture(BackgroundSetting{c.uri, c.options, "#008000"}, 80, 80);
    for (const Probe& probe : c.probes) {
      EXPECT_TRUE(near(screen.pixel(probe.at), probe.colour))
          << c.name << " at " << probe.at.x() << "," << probe.at.y() << ": " << std::hex << screen.pixel(probe.at);
    }
  }
}

}  // namespace
