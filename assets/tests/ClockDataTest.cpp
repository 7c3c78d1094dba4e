// The Clock data folder as the generator writes it: the same bytes on every
// run, skins that cut out cleanly, icons, sounds and a complete save.ini.

#include <cmath>
#include <cstdint>
#include <deque>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include <QImageReader>

#include "GeneratedFolder.h"
#include "files/FileAccess.h"
#include "ini/ProfileFile.h"
#include "settings/SaveIni.h"
#include "testsupport/TempDir.h"
#include "text/Cp936.h"

namespace langyu::assets {
namespace {

using testing::filesBelow;
using testing::filesIn;
using testing::generatedFolder;
using testing::loadByContent;

// The red, green and blue of this value are what mark a pixel as outside the face. qRgb also sets
// the alpha byte to 255, which is why isKey masks both sides before comparing.
constexpr QRgb kKey = qRgb(88, 88, 88);

bool isKey(const QImage& image, int x, int y) { return (image.pixel(x, y) & 0xffffff) == (kKey & 0xffffff); }

// Key-coloured pixels that cannot be reached from the picture's border
// through other key-coloured pixels: holes that would be cut into the face.
int enclosedKeyPixels(const QImage& image) {
  const int w = image.width();
  const int h = image.height();
  // One flag per pixel, row after row: pixel (x, y) sits at y * w + x, the same formula that visit
  // and the final count use.
  std::vector<bool> reached(std::size_t(w) * std::size_t(h), false);
  std::deque<std::pair<int, int>> todo;
  // The range test stands first so that neither the flag lookup nor the pixel read sees a
  // coordinate outside the picture; the flood below steps over the edge freely. A pixel is flagged
  // when it is queued, not when it is taken out, so it enters the queue at most once and the loop
  // ends.
  auto visit = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= w || y >= h || reached[std::size_t(y) * w + x] || !isKey(image, x, y)) return;
    reached[std::size_t(y) * w + x] = true;
    todo.emplace_back(x, y);
  };
  for (int x = 0; x < w; ++x) {
    visit(x, 0);
    visit(x, h - 1);
  }
  for (int y = 0; y < h; ++y) {
    visit(0, y);
    visit(w - 1, y);
  }
  // The flood spreads in four directions only. A key-coloured pixel that touches the reached area
  // just by a corner therefore still counts as enclosed.
  while (!todo.empty()) {
    const auto [x, y] = todo.front();
    todo.pop_front();
    visit(x + 1, y);
    visit(x - 1, y);
    visit(x, y + 1);
    visit(x, y - 1);
  }
  int enclosed = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) enclosed += isKey(image, x, y) && !reached[std::size_t(y) * w + x];
  }
  return enclosed;
}

TEST(Generator, TwoRunsWriteTheSameBytes) {
  langyu::testing::TempDir second;
  std::string output;
  ASSERT_TRUE(testing::runGenerator(second.path(), &output)) << output;
  const auto files = filesBelow(generatedFolder());
  // The lists must match before the contents are compared, so each name in the loop exists in both
  // folders. filesBelow gives relative paths, otherwise the two temporary folders could not
  // compare equal.
  ASSERT_EQ(files, filesBelow(second.path()));
  for (const std::string& f : files) {
    EXPECT_EQ(files::readWholeFile((generatedFolder() / f).string()), files::readWholeFile((second.path() / f).string()))
        << f;
  }
}

TEST(Generator, RefusesAFolderItCannotWrite) {
  langyu::testing::TempDir dir;
  const auto blocked = dir.path() / "blocked";
  // The stream is a temporary, destroyed at the end of this statement, so the file is written and
  // closed before the generator starts. A plain file at that path cannot serve as a folder.
  std::ofstream(blocked) << "a file where the folder should be";
  EXPECT_FALSE(testing::runGenerator(blocked));
}

struct FaceFolder {
  const char* folder;
  // Length in pixels from the dial's centre at (64, 64). The value also selects the branch in
  // EverySkinLoadsAndCutsOutCleanly.
  int longestHand;  // 0 for the digital face
};

class Skins : public ::testing::TestWithParam<FaceFolder> {};

TEST_P(Skins, FolderOffersEveryKindOfSkinFile) {
  std::set<std::string> extensions;
  const auto files = filesIn(generatedFolder() / GetParam().folder);
  for (const auto& f : files) extensions.insert(f.extension().string());
  // Three extensions over at least four files means that at least one kind comes in more than one
  // file. filesIn skips subfolders, so the strips in Skins/Skin3/font do not count here.
  EXPECT_GE(files.size(), 4u);
  EXPECT_EQ(extensions, (std::set<std::string>{".bmp", ".gif", ".skn"}));
}

TEST_P(Skins, EverySkinLoadsAndCutsOutCleanly) {
  for (const auto& file : filesIn(generatedFolder() / GetParam().folder)) {
    SCOPED_TRACE(file.filename().string());
    const QImage skin = loadByContent(file);
    ASSERT_FALSE(skin.isNull());
    EXPECT_EQ(enclosedKeyPixels(skin), 0) << "key colour inside the face";
    if (const int hand = GetParam().longestHand) {
      EXPECT_GE(skin.width(), 120);
      EXPECT_GE(skin.height(), 120);
      for (const QPoint corner : {QPoint(0, 0), QPoint(skin.width() - 1, 0), QPoint(0, skin.height() - 1),
                                  QPoint(skin.width() - 1, skin.height() - 1)}) {
        EXPECT_TRUE(isKey(skin, corner.x(), corner.y())) << corner.x() << "," << corner.y();
      }
      EXPECT_FALSE(isKey(skin, 64, 64));
      // The longest hand stays on the face in every direction.
      for (int deg = 0; deg < 360; deg += 15) {
        // Zero degrees points up and angles run clockwise; y is subtracted because rows grow
        // downwards. With a hand of 55, 0 degrees checks (64, 9) and 90 degrees checks (119, 64),
        // the last column of a skin of the minimum width 120.
        const double a = deg * 3.14159265 / 180;
        EXPECT_FALSE(isKey(skin, 64 + int(hand * std::sin(a)), 64 - int(hand * std::cos(a)))) << deg;
      }
    } else {
      // Eight digit cells of 16 x 24 pixels from (8, 120) lie on the face.
      EXPECT_GE(skin.width(), 144);
      EXPECT_GE(skin.height(), 148);
      for (int y = 120; y < 144; ++y) {
        for (int x = 8; x < 136; ++x) ASSERT_FALSE(isKey(skin, x, y)) << x << "," << y;
      }
      EXPECT_TRUE(isKey(skin, 0, 0));
    }
  }
}

// The test name is the folder without its first six characters: "Skins/Skin1" becomes "Skin1".
// GoogleTest accepts only letters, digits and underscores there, so the slash has to go.
INSTANTIATE_TEST_SUITE_P(Clock, Skins,
                         ::testing::Values(FaceFolder{"Skins/Skin1", 55}, FaceFolder{"Skins/Skin2", 45},
                                           FaceFolder{"Skins/Skin3", 0}),
                         [](const auto& info) { return std::string(info.param.folder).substr(6); });

TEST(DigitStrips, AreTwelveCellsOfSixteenPixelsInARow) {
  const auto strips = filesIn(generatedFolder() / "Skins/Skin3/font");
  EXPECT_GE(strips.size(), 3u);
  for (const auto& file : strips) {
    const QImage strip = loadByContent(file);
    EXPECT_EQ(strip.size(), QSize(192, 24)) << file.filename();
    // The separator and its blink partner differ; no two digits look alike.
    std::set<QByteArray> cells;
    for (int c = 0; c < 12; ++c) {
      // Converting to RGB32 makes the bytes stand for colours and not for palette indices. Rows of
      // four-byte pixels have no padding, so each cell gives 16 * 24 * 4 = 1536 comparable bytes,
      // and equal cells collapse into one set entry.
      const QImage cell = strip.copy(c * 16, 0, 16, 24).convertToFormat(QImage::Format_RGB32);
      cells.insert(QByteArray(reinterpret_cast<const char*>(cell.constBits()), int(cell.sizeInBytes())));
    }
    EXPECT_EQ(cells.size(), 12u) << file.filename();
  }
}

TEST(TrayIcons, EveryFrameHoldsSixteenAndThirtyTwoPixelImages) {
  for (int i = 0; i <= 10; ++i) {
    // generatedFolder() also creates the Qt application on its first use, so it has to run before
    // the reader is built.
    const auto path = generatedFolder() / "Skins/Skin" / (std::to_string(i) + ".ico");
    QImageReader reader(QString::fromStdString(path.string()));
    std::set<int> sizes;
    for (int n = 0; n < reader.imageCount(); ++n) {
      ASSERT_TRUE(reader.jumpToImage(n));
      const QImage image = reader.read();
      ASSERT_FALSE(image.isNull()) << i << ".ico image " << n;
      EXPECT_EQ(image.width(), image.height());
      EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "corner transparent";
      EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
      sizes.insert(image.width());
    }
    // This also catches a file without readable images: the loop then never runs and the set stays
    // empty.
    EXPECT_EQ(sizes, (std::set<int>{16, 32})) << i << ".ico";
  }
}

TEST(TrayIcons, AnimationFramesDifferFromEachOther) {
  std::set<std::string> frames;
  for (int i = 0; i <= 10; ++i) {
    frames.insert(*files::readWholeFile((generatedFolder() / "Skins/Skin" / (std::to_string(i) + ".ico")).string()));
  }
  EXPECT_EQ(frames.size(), 11u);
}

// Reads an unsigned little-endian number of up to four bytes, starting with the highest byte. The
// bytes 22 56 00 00 (hex) give 0x5622 = 22050. The cast to uint8_t keeps a byte above 127 from
// being sign-extended over the others. The caller ensures that at + bytes lies within b.
std::uint32_t le(const std::string& b, std::size_t at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | std::uint8_t(b[at + std::size_t(i)]);
  return v;
}

TEST(ChimeSounds, AreAudible16BitMonoPcmOfAFewSeconds) {
  const auto sounds = filesIn(generatedFolder() / "sounds");
  EXPECT_GE(sounds.size(), 3u);
  for (const auto& file : sounds) {
    SCOPED_TRACE(file.filename().string());
    EXPECT_EQ(file.extension(), ".wav");
    const std::string b = *files::readWholeFile(file.string());
    // The checks below read fixed offsets up to byte 43, and the subtractions of 8 and 44 would
    // wrap around on a shorter file. The fixed offsets also mean that the data chunk must follow
    // the format chunk directly, with its samples from byte 44 on.
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(b.substr(0, 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), b.size() - 8);
    EXPECT_EQ(b.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);  // PCM
    EXPECT_EQ(le(b, 22, 2), 1u);  // mono
    const std::uint32_t rate = le(b, 24, 4);
    EXPECT_TRUE(rate == 22050 || rate == 44100);
    // Bytes per second: one channel of two-byte samples, so 44100 for a rate of 22050.
    EXPECT_EQ(le(b, 28, 4), rate * 2);
    EXPECT_EQ(le(b, 34, 2), 16u);
    EXPECT_EQ(b.substr(36, 4), "data");
    const std::uint32_t bytes = le(b, 40, 4);
    EXPECT_EQ(bytes, b.size() - 44);
    // Two bytes make a sample: 88200 bytes at 22050 samples per second last 2 seconds.
    const double seconds = double(bytes) / 2 / rate;
    EXPECT_GT(seconds, 1.0);
    EXPECT_LT(seconds, 10.0);
    int peak = 0;
    // The int16_t cast restores the sign that le drops, and widening to int before abs lets -32768
    // become 32768 instead of overflowing.
    for (std::size_t i = 44; i + 1 < b.size(); i += 2) peak = std::max(peak, std::abs(int(std::int16_t(le(b, i, 2)))));
    EXPECT_GT(peak, 16000);
  }
}


std::string saveIni() { return (generatedFolder() / "save.ini").string(); }

TEST(SaveIni, HoldsEveryKeyWithItsDeliveredValue) {
  for (const auto& [key, value] : langyu::clock::saveini::deliveredSaveIni()) {
    EXPECT_EQ(ini::readProfileString(saveIni(), key.section, key.name), value) << key.section << "/" << key.name;
  }
}

TEST(SaveIni, ShowsExactlyOneFaceAtFullOpacityWithRandomSkinsOff) {
  auto value = [](const char* section, const char* key) { return *ini::readProfileString(saveIni(), section, key); };
  EXPECT_EQ(value("Skin1", "peak"), "1");
  EXPECT_EQ(value("Skin2", "peak"), "0");
  EXPECT_EQ(value("Skin3", "peak"), "0");
  for (const char* face : {"Skin1", "Skin2", "Skin3"}) {
    EXPECT_EQ(value(face, "Alpha"), "255");
    // stoi throws on text that does not start with a number, which fails the test as well.
    const int left = std::stoi(value(face, "Left"));
    const int top = std::stoi(value(face, "Top"));
    EXPECT_TRUE(left >= 0 && left <= 1200 * 15 && top >= 0 && top <= 700 * 15) << face;
  }
  EXPECT_EQ(value("Settings", "Rnd"), "1");
  EXPECT_EQ(value("Settings", "Enabled"), "1");
}

TEST(SaveIni, NamesFilesThatExistAndFitThePanelLabels) {
  const std::pair<const char*, const char*> named[] = {{"Skin1", "Skins/Skin1/"},
                                                       {"Skin2", "Skins/Skin2/"},
                                                       {"Skin3", "Skins/Skin3/"}};
  for (const auto& [section, folder] : named) {
    // The name is read with a limit of 20 and again without one. A name that the limit shortens
    // makes the two results differ.
    const auto name = ini::readProfileString(saveIni(), section, "SkinName", 20);
    ASSERT_TRUE(name);
    EXPECT_EQ(name, ini::readProfileString(saveIni(), section, "SkinName")) << "cut by the label's capacity";
    EXPECT_TRUE(std::filesystem::is_regular_file(generatedFolder() / folder / *name)) << *name;
  }
  const auto font = ini::readProfileString(saveIni(), "Skin3", "font", 20);
  ASSERT_TRUE(font);
  EXPECT_EQ(font, ini::readProfileString(saveIni(), "Skin3", "font"));
  EXPECT_TRUE(std::filesystem::is_regular_file(generatedFolder() / "Skins/Skin3/font" / *font)) << *font;
}

TEST(SaveIni, IsCodePage936OnDisk) {
  const std::string bytes = *files::readWholeFile(saveIni());
  const std::string name = *ini::readProfileString(saveIni(), "Skin1", "SkinName");
  // The reader returns UTF-8, so the name is encoded again to find it in the raw bytes. The pair
  // of checks needs a name with characters beyond ASCII: a pure ASCII name has the same bytes in
  // both encodings, and the second check would fail.
  EXPECT_NE(bytes.find(text::utf8ToCp936(name)), std::string::npos);
  EXPECT_EQ(bytes.find(name), std::string::npos);
}

}  // namespace
}  // namespace langyu::assets
