// The settings window's thumbnails load off the window's thread: a page left
// before its thumbnails are in never shows them, closing or destroying the
// window while they load stops the loading, and a file that gives no
// thumbnail leaves its cell empty without holding up the rest of the page.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "config/PageScrollBar.h"
#include "config/SettingsWindows.h"
#include "imaging/DecodeBudget.h"
#include "imaging/tests/TestPictures.h"
#include "testsupport/TempDir.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;
namespace pictures = langyu::imaging::testing;

constexpr std::uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

std::string plainJpeg(int width, int height, std::uint32_t colour) {
  return pictures::asString(
      pictures::encodeJpeg({.width = width, .height = height, .pixel = [colour](int, int) { return colour; }}));
}

// A 12-megapixel photo of noise, some 10 MB: each takes the loader tens of
// milliseconds, so that a page of them is still loading when the test acts.
const std::string& slowJpeg() {
  static const std::string bytes = pictures::asString(pictures::encodeJpeg(
      {.width = 4000, .height = 3000, .pixel = [](int x, int y) {
         std::uint32_t n = static_cast<std::uint32_t>(y) * 4000u + static_cast<std::uint32_t>(x);
         n = (n ^ (n >> 15)) * 0x2c1b3c6du;
         n = (n ^ (n >> 12)) * 0x297a2d39u;
         return 0xFF000000u | ((n ^ (n >> 15)) & 0xFFFFFFu);
       }}));
  return bytes;
}

std::int64_t budgetHeld() { return imaging::DecodeBudget::program().held(); }

class ThumbnailLoadingTest : public ::testing::Test {
 protected:
  // The stored picture folder holds `files` (name, bytes).
  TForm2& shownWith(const std::vector<std::pair<std::string, std::string>>& files) {
    std::filesystem::create_directories(program_.path() / "photos");
    for (const auto& [name, bytes] : files) program_.write("photos/" + name, bytes);
    program_.write("scr.ini", "[sys]\r\ndir=" + program_.file("photos") + "\r\n");
    windows_ = std::make_unique<SettingsWindows>(QString::fromStdString(program_.path().string()), SettingsServices{});
    windows_->form2().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&windows_->form2()));
    return windows_->form2();
  }

  // Waits for the page, and for the decodes of any page left to end and
  // their results to be delivered.
  static void waitForPageAndStragglers(TForm2& form) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.pageLoading(); }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([] { return budgetHeld() == 0; }, 20000));
    QTest::qWait(20);
  }

  static std::vector<std::pair<std::string, std::string>> slowPage(const std::string& prefix) {
    std::vector<std::pair<std::string, std::string>> files;
    for (int i = 0; i < 12; ++i) files.emplace_back(prefix + std::to_string(10 + i) + ".jpg", slowJpeg());
    return files;
  }

  TempDir program_;
  std::unique_ptr<SettingsWindows> windows_;
};

TEST_F(ThumbnailLoadingTest, APageLeftWhileLoadingLeavesNothingInTheNewPagesCells) {
  // Page 0: twelve red photos of 4:3, some of them still loading when the
  // page is left; page 1: five small blue pictures of 7:5.
  std::vector<std::pair<std::string, std::string>> files;
  const std::string red = plainJpeg(4000, 3000, kRed);
  for (int i = 0; i < 12; ++i) files.emplace_back("a" + std::to_string(10 + i) + ".jpg", i % 2 ? red : slowJpeg());
  for (int i = 0; i < 5; ++i) files.emplace_back("b" + std::to_string(i) + ".jpg", plainJpeg(420, 300, kBlue));
  TForm2& form = shownWith(files);
  // The window's thread is busy a moment, as when it paints: thumbnails of
  // page 0 done meanwhile wait in its queue when the page is left.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(form.pageLoading());
  form.scrollBar1()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  ASSERT_EQ(form.paging().page(), 1);
  waitForPageAndStragglers(form);

  for (int k = 1; k <= 12; ++k) {
    const QLabel* cell = form.image(k);
    if (k <= 5) {
      EXPECT_TRUE(cell->isVisible()) << "cell " << k;
      EXPECT_EQ(cell->pixmap().size(), QSize(105, 75)) << "cell " << k;
      const QRgb middle = cell->pixmap().toImage().pixel(52, 37);  // JPEG keeps colours within a step or two
      EXPECT_TRUE(qRed(middle) < 8 && qBlue(middle) > 247) << "cell " << k << ": " << std::hex << middle;
    } else {
      EXPECT_FALSE(cell->isVisible()) << "cell " << k;
      EXPECT_TRUE(cell->pixmap().isNull()) << "cell " << k;
    }
  }
  // Back on page 0, its pictures are all loaded again.
  form.scrollBar1()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  waitForPageAndStragglers(form);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(form.image(k)->pixmap().size(), QSize(105, 78)) << "cell " << k;
}

TEST_F(ThumbnailLoadingTest, ClosingOrDestroyingTheWindowWhileItLoadsStopsTheLoading) {
  for (const bool destroy : {false, true}) {
    SCOPED_TRACE(destroy ? "destroyed" : "closed");
    TForm2& form = shownWith(slowPage("p"));
    // A decode is under way.
    ASSERT_TRUE(QTest::qWaitFor([] { return budgetHeld() > 0; }, 20000));
    ASSERT_TRUE(form.pageLoading());
    if (destroy) {
      windows_.reset();  // waits for the decodes under way, which give up
      EXPECT_EQ(budgetHeld(), 0);
      QTest::qWait(50);  // thumbnails sent to the window before it went are not delivered
      continue;
    }
    form.speedButton(4)->click();  // 退出
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.pageLoading());
    int drawn = 0;
    for (int k = 1; k <= 12; ++k) drawn += form.image(k)->pixmap().isNull() ? 0 : 1;
    // The decodes under way give up; what was left of the page is never loaded.
    EXPECT_TRUE(QTest::qWaitFor([] { return budgetHeld() == 0; }, 5000));
    QTest::qWait(50);
    int drawnLater = 0;
    for (int k = 1; k <= 12; ++k) drawnLater += form.image(k)->pixmap().isNull() ? 0 : 1;
    EXPECT_EQ(drawnLater, drawn);
    EXPECT_LT(drawn, 12);
    windows_.reset();
  }
}

TEST_F(ThumbnailLoadingTest, FilesThatGiveNoThumbnailLeaveTheirCellsEmptyAndTheRestOfThePageComes) {
  const std::string good = plainJpeg(420, 300, kBlue);
  std::vector<std::pair<std::string, std::string>> files;
  for (int i = 0; i < 12; ++i) files.emplace_back("p" + std::to_string(10 + i) + ".jpg", good);
  files[0].second = "no picture";                       // cell 1: text named .jpg
  files[6].second = good.substr(0, good.size() / 2);    // cell 7: cut short
  files[11].second = "";                                // cell 12: empty
  TForm2& form = shownWith(files);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !form.pageLoading(); }, 20000));
  for (int k = 1; k <= 12; ++k) {
    const bool broken = k == 1 || k == 7 || k == 12;
    EXPECT_EQ(form.image(k)->isVisible(), !broken) << "cell " << k;
    EXPECT_EQ(form.image(k)->pixmap().isNull(), broken) << "cell " << k;
  }
}

}  // namespace
}  // namespace langyu::lumora
