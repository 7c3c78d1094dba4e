// Lumora.scr /c on a virtual display: the settings window Form2 opens whole,
// with its background drawn from the program file itself (no pictures beside
// it, as when Clock has copied Lumora.scr alone), and 预览 starts the preview.
// Screenshots: lumora-settings-<display kind>, lumora-settings-preview-<display kind>.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <set>

#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

class LumoraSettings : public ::testing::TestWithParam<DisplayKind> {
 protected:
  LumoraSettings() {
    // Only the program file: no window pictures and no picture folder beside it.
    std::filesystem::remove_all(folder_.file("lumora"));
    std::filesystem::remove_all(folder_.file("pics"));
  }

  VirtualDisplay display_{optionsFor(GetParam(), {.width = 800, .height = 600})};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

TEST_P(LumoraSettings, SlashCOpensForm2WithItsBackgroundAndPreviewStartsTheShow) {
  RunningProgram settings(folder_, display_, "Lumora.scr", {"/c"});
  std::optional<WindowInfo> form2;
  ASSERT_TRUE(waitUntil([&] {
    form2 = inspector_.findByTitle("设置：");
    return form2 && form2->mapped;
  })) << settings.output();
  EXPECT_EQ(form2->geometry.size(), QSize(545, 452));
  EXPECT_EQ(form2->pid, settings.pid());

  // The background is the drawn picture: many colours, not one blank fill.
  // Sampled right of the buttons and along the bottom, where no control lies.
  const QRect area = form2->geometry;
  QImage shot;
  const auto colourful = [&] {
    shot = desktop_.screenshot("lumora-settings-" + nameOf(GetParam()));
    std::set<QRgb> colours;
    for (int y = area.top() + 4; y < area.bottom() - 4; y += 7)
      colours.insert(shot.pixel(area.left() + 530, y) & 0xf8f8f8);
    for (int x = area.left() + 4; x < area.right() - 4; x += 7)
      colours.insert(shot.pixel(x, area.top() + 420) & 0xf8f8f8);
    return colours.size() >= 12;
  };
  EXPECT_TRUE(waitUntil(colourful)) << settings.output();

  // 预览; pressed again should the first press come before the window takes input.
  std::optional<WindowInfo> preview;
  // Qt keeps an unmapped 1 × 1 helper window with the same title: the mapped one counts.
  const auto previewShown = [&] {
    preview = inspector_.findMapped("Lumora");
    return preview.has_value();
  };
  for (int press = 0; press < 3 && !previewShown(); ++press) {
    desktop_.click(area.topLeft() + QPoint(424 + 48, 32 + 16));
    waitUntil(previewShown, 5s);
  }
  ASSERT_TRUE(previewShown()) << settings.output();
  EXPECT_EQ(preview->pid, settings.pid());
  desktop_.screenshot("lumora-settings-preview-" + nameOf(GetParam()));
  EXPECT_TRUE(settings.running()) << settings.output();
}

INSTANTIATE_TEST_SUITE_P(Displays, LumoraSettings, kEveryDisplayKind, displayKindName);

}  // namespace
