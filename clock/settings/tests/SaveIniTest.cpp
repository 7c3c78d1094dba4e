// The description of save.ini: every key a reader uses has a first value in
// the delivered file, once, and that value comes back whole through the
// key's read capacity.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/TempDir.h"

namespace langyu::clock::saveini {
namespace {

std::vector<Key> keysReadAtStart() {
  std::vector<Key> keys = {kAutoAlphaValue, kAutoAlpha, kAutoAlphaTimer, kSoundValue, kSoundSex, kSoundFile, kTray,
                           kMinimize,       kEnabled,   kMenuStyle,      kDblClick,   kAuto,     kRnd,      kFront,
                           kMp3Auto,        kMp3File,   kMp3Drive,       kMp3Dir,     kMp3ListIndex};
  for (int n = 1; n <= 3; ++n) {
    const FaceKeys face = saveini::face(n);
    keys.insert(keys.end(), {face.SkinName, face.Alpha, face.peak, face.Left, face.Top});
    if (n == 3) {
      keys.push_back(face.font);
    } else {
      keys.insert(keys.end(), face.fingerColor.begin(), face.fingerColor.end());
    }
  }
  return keys;
}

TEST(SaveIni, TheDeliveredFileHoldsEveryKeyOnce) {
  std::set<std::pair<std::string_view, std::string_view>> delivered;
  for (const auto& [key, value] : deliveredSaveIni()) {
    EXPECT_TRUE(delivered.insert({key.section, key.name}).second) << key.section << "/" << key.name;
  }
  for (const Key& key : keysReadAtStart()) {
    EXPECT_TRUE(delivered.count({key.section, key.name})) << key.section << "/" << key.name;
  }
  EXPECT_EQ(delivered.size(), keysReadAtStart().size());
}

TEST(SaveIni, DeliveredValuesComeBackWholeThroughTheirCapacity) {
  langyu::testing::TempDir dir;
  CIniFile ini;
  ini.SpecifyIni(pathIn(QString::fromStdString(dir.path().string())));
  for (const auto& [key, value] : deliveredSaveIni()) ASSERT_TRUE(write(ini, key, QString::fromStdString(value)));
  for (const auto& [key, value] : deliveredSaveIni()) {
    EXPECT_EQ(read(ini, key).toStdString(), value) << key.section << "/" << key.name;
  }
}

TEST(SaveIni, NoTwoSettingsShareAKey) {
  // Faces differ only by section: a face borrowing another's section would
  // still find every key it reads in the delivered file.
  std::set<std::pair<std::string_view, std::string_view>> seen;
  for (const Key& key : keysReadAtStart()) {
    EXPECT_TRUE(seen.insert({key.section, key.name}).second) << key.section << "/" << key.name;
  }
}

}  // namespace
}  // namespace langyu::clock::saveini
