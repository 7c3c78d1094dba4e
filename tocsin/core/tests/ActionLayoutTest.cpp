#include <gtest/gtest.h>

#include "core/ActionLayout.h"
#include "core/tests/QtPrinters.h"

namespace langyu::tocsin {
namespace {

struct LayoutCase {
  int index;
  bool tipShown;
  bool pathShown;
  const char* pathCaption;
  BrowseFilter filter;
};

// The reminder shows tip and music, the program its file, the rest nothing.
TEST(ActionLayout, EachActionShowsWhatItUses) {
  const LayoutCase cases[] = {
      {0, true, true, "播放音乐：", BrowseFilter::Sound},  {1, false, false, nullptr, BrowseFilter::Unchanged},
      {2, false, false, nullptr, BrowseFilter::Unchanged}, {3, false, false, nullptr, BrowseFilter::Unchanged},
      {4, false, true, "程序文件：", BrowseFilter::AllFiles}, {5, false, false, nullptr, BrowseFilter::Unchanged},
  };
  for (const LayoutCase& c : cases) {
    const auto layout = actionLayout(c.index);
    ASSERT_TRUE(layout) << c.index;
    EXPECT_EQ(layout->tipShown, c.tipShown) << c.index;
    EXPECT_EQ(layout->pathShown, c.pathShown) << c.index;
    EXPECT_EQ(layout->pathCaption ? std::string(layout->pathCaption) : "", c.pathCaption ? c.pathCaption : "")
        << c.index;
    EXPECT_EQ(layout->filter, c.filter) << c.index;
  }
}

TEST(ActionLayout, NoEntrySelectedLeavesTheSectionAsItIs) {
  for (int index : {-1, 6, 255}) EXPECT_FALSE(actionLayout(index)) << index;
}

TEST(ActionLayout, FiltersInTheFileDialogsForm) {
  EXPECT_EQ(qtNameFilter(kSoundFilter), QStringLiteral("All SoundFiles(*.wav,*.mid,*.mp3) (*.wav *.mid *.mp3)"));
  EXPECT_EQ(qtNameFilter(kAllFilesFilter), QStringLiteral("All Files(*.*) (*)"));
}

}  // namespace
}  // namespace langyu::tocsin
