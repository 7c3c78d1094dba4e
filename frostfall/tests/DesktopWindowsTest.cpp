// From the X window list to the list the scan reads.
#include <gtest/gtest.h>

#include "shell/DesktopWindows.h"

namespace langyu::frostfall {
namespace {

using platform::ScreenWindow;
using platform::ScreenWindowType;

// The inner rect is inset from the frame, so a scan that read the wrong one would show. For the
// frame {10, 10, 100, 80} it spans 12 to 108 and 30 to 88, while the test expects 10 to 110 and 10
// to 90.
ScreenWindow client(unsigned long id, platform::ScreenRect frame) {
  ScreenWindow w;
  w.id = id;
  w.frame = frame;
  w.rect = {frame.x + 2, frame.y + 20, frame.width - 4, frame.height - 22};
  w.visible = true;
  return w;
}

TEST(DesktopWindows, KeepsVisibleClientsWithTheirFramesAndAddsTheDesktopAtTheBottom) {
  ScreenWindow normal = client(1, {10, 10, 100, 80});
  ScreenWindow child;
  child.rect = {30, 40, 20, 10};
  child.visible = true;
  normal.children.push_back(child);
  ScreenWindow hidden = client(2, {0, 0, 50, 50});
  hidden.visible = false;
  ScreenWindow minimised = client(3, {0, 0, 50, 50});
  minimised.minimised = true;
  ScreenWindow dock = client(4, {0, 0, 800, 24});
  dock.type = ScreenWindowType::Dock;
  ScreenWindow own = client(5, {0, 0, 800, 600});

  // Each of the last four windows has just one reason to be dropped. The fifth is visible and of
  // an ordinary type, so only its id in the last argument keeps it out.
  const auto list = scanListFromScreen({normal, hidden, minimised, dock, own}, 800, 600, {5});
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].left, 10);
  EXPECT_EQ(list[0].top, 10);
  EXPECT_EQ(list[0].right, 110);
  EXPECT_EQ(list[0].bottom, 90);
  ASSERT_EQ(list[0].children.size(), 1u);
  // Right is left plus width, 30 + 20, so it lies one past the last column.
  EXPECT_EQ(list[0].children[0].right, 50);
  EXPECT_EQ(list[1].right, 800);
  EXPECT_EQ(list[1].bottom, 600);
  EXPECT_TRUE(list[1].children.empty());
}

}  // namespace
}  // namespace langyu::frostfall
