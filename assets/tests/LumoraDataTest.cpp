// Lumora's data as the generator writes it: the two window pictures at their
// sizes, a default picture folder that our own decoder reads (large pictures,
// one upright, none of them flat) and a short sample song.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "GeneratedFolder.h"
#include "config/ConfigPictures.h"
#include "imaging/PictureLoader.h"

namespace langyu::assets {
namespace {

using testing::filesIn;
using testing::generatedFolder;
using testing::loadByContent;

std::filesystem::path inFolder(std::string_view relative) {
  return generatedFolder() / std::filesystem::path(std::u8string(relative.begin(), relative.end()));
}

// Standard deviation of the grey level over a coarse grid of the picture.
double greySpread(const imaging::Picture& picture) {
  double sum = 0, squares = 0;
  int count = 0;
  for (int y = 0; y < picture.height(); y += 7) {
    for (int x = 0; x < picture.width(); x += 7) {
      const QRgb p = picture.row(y)[x];
      const double grey = qGray(p);
      sum += grey;
      squares += grey * grey;
      ++count;
    }
  }
  const double mean = sum / count;
  return std::sqrt(squares / count - mean * mean);
}

TEST(LumoraData, WindowPicturesHaveTheWindowsSizes) {
  testing::ensureQtApplication();
  EXPECT_EQ(loadByContent(inFolder(langyu::lumora::kSettingsBackgroundFile)).size(), QSize(545, 452));
  EXPECT_EQ(loadByContent(inFolder(langyu::lumora::kAboutPictureFile)).size(), QSize(400, 300));
}

TEST(LumoraData, DefaultPictureFolderHoldsLargeVariedPicturesOurDecoderReads) {
  const auto files = filesIn(generatedFolder() / "pics");
  ASSERT_GE(files.size(), 8u);
  int larger = 0, upright = 0;
  for (const auto& file : files) {
    EXPECT_EQ(file.extension(), ".jpg");
    const Outcome<imaging::Picture> picture = imaging::loadPicture(file.string());
    ASSERT_TRUE(picture) << file << ": " << picture.failure().reason();
    const imaging::Picture& p = picture.value();
    larger += p.width() * p.height() > 1920 * 1080 ? 1 : 0;
    upright += p.height() > p.width() ? 1 : 0;
    EXPECT_GT(greySpread(p), 12.0) << file;  // a picture, not a flat fill
  }
  EXPECT_GE(larger, 4);
  EXPECT_GE(upright, 1);
}

TEST(LumoraData, SampleSongIsAFewSecondsOfPcm) {
  std::ifstream in(inFolder(langyu::lumora::kSampleSongFile), std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  ASSERT_GT(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 4), "WAVE");
  const auto u32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  const double seconds = static_cast<double>(bytes.size() - 44) / u32(28);  // bytes per second
  EXPECT_GT(seconds, 3.0);
  EXPECT_LT(seconds, 20.0);
}

}  // namespace
}  // namespace langyu::assets
