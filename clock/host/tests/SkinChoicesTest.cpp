// The skin lists' contents and order, and the random draw, without widgets.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <vector>

#include "host/SkinChoices.h"
#include "testsupport/TempDir.h"

using namespace langyu::clock;
using langyu::testing::TempDir;

namespace {

TEST(SkinChoices, ListsTheSkinFilesOfAFolderInListOrder) {
  struct Case {
    const char* what;
    std::vector<const char*> files;  // nullptr: no folder at all
    QStringList listed;
  };
  const Case cases[] = {
      {"case folded, pinyin after ASCII",
       {"春.bmp", "b.GIF", "Apple.skn", "阿.bmp", "a.bmp"},
       {"a.bmp", "Apple.skn", "b.GIF", "阿.bmp", "春.bmp"}},
      {"names equal but for case in a fixed order", {"ab.bmp", "AB.bmp", "Ab.bmp"}, {"AB.bmp", "Ab.bmp", "ab.bmp"}},
      {"other files, hidden files and folders left out",
       {"face.bmp", "notes.txt", "face.bmp.bak", ".hidden.bmp", "dir.gif/", "skin.SKN"},
       {"face.bmp", "skin.SKN"}},
      {"empty folder", {}, {}},
      {"missing folder", {nullptr}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::filesystem::path folder = dir.path() / "Skin1";
    if (c.files.empty() || c.files.front()) std::filesystem::create_directory(folder);
    for (const char* name : c.files) {
      if (!name) continue;
      const std::string entry(name);
      if (entry.ends_with('/')) {
        std::filesystem::create_directory(folder / entry.substr(0, entry.size() - 1));
      } else {
        dir.write("Skin1/" + entry, "x");
      }
    }
    EXPECT_EQ(SkinChoices::list(QString::fromStdString(folder.string())), c.listed);
  }
}

TEST(SkinChoices, DrawStaysInTheListAndRepeatsForTheSameSeed) {
  SkinChoices first, second;
  first.seed(41000);
  second.seed(41000);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = first.draw(5);
    ASSERT_GE(drawn, 0);
    ASSERT_LT(drawn, 5);
    EXPECT_EQ(second.draw(5), drawn);
    seen.insert(drawn);
  }
  EXPECT_EQ(seen.size(), 5u);  // every skin can come up
  EXPECT_EQ(first.draw(1), 0);

  // An empty list draws nothing and takes no draw from the stream.
  SkinChoices skipping, plain;
  skipping.seed(7);
  plain.seed(7);
  EXPECT_EQ(skipping.draw(0), -1);
  EXPECT_EQ(skipping.draw(9), plain.draw(9));

  SkinChoices other;
  other.seed(41001);
  std::vector<int> a, b;
  first.seed(41000);
  for (int i = 0; i < 20; ++i) a.push_back(first.draw(1000)), b.push_back(other.draw(1000));
  EXPECT_NE(a, b);  // another start-up time, another draw
}

}  // namespace
