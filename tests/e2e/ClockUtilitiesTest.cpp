// Clock's utility windows and song player as a user reaches them: from the
// pop-up menu of a face, from a face's double click, and the song player's
// auto-play when Clock starts. The stopwatch counts through its buttons, the
// timetable's "保存" writes syllabus.ini.
// Screenshots: clock-utility-<window>-<display kind>, clock-double-click-<window>,
// clock-stopwatch-running, clock-stopwatch-stopped, clock-timetable-saved.
#include <gtest/gtest.h>

#include <QImage>
#include <QProcess>

#include <algorithm>
#include <fstream>
#include <memory>

#include "CIniFile.h"
#include "ClockOnDesktop.h"
#include "SaveIni.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"

using langyu::clock::CIniFile;
namespace saveini = langyu::clock::saveini;
using namespace langyu::e2e;

namespace {

class ClockUtilities : public ::testing::Test, protected ClockOnDesktop {
 protected:
  explicit ClockUtilities(VirtualDisplay::Options options = {}) : ClockOnDesktop(options) { placeFace(1, kFaceAt); }

  // Opens the face's pop-up menu and chooses the item reached with `key`
  // pressed `times` (the menu skips hidden items, as a user's keys do).
  void chooseFromMenu(const std::string& key, int times) {
    openFaceMenu();
    for (int i = 0; i < times; ++i) desktop_.key(key);
    desktop_.key("Return");
  }

  // Waits until most of `area` is painted over the black screen and shows
  // more than one colour; its picture.
  QImage waitForPainted(const QRect& area, const std::string& scenario) {
    QImage now;
    EXPECT_TRUE(waitUntil([&] {
      now = desktop_.screenshot(scenario).copy(area).convertToFormat(QImage::Format_RGB32);
      qsizetype black = 0;
      bool varied = false;
      for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
          black += qRgb(0, 0, 0) == now.pixel(x, y);
          varied = varied || now.pixel(x, y) != now.pixel(0, 0);
        }
      }
      return varied && black * 2 < qsizetype(now.width()) * now.height();
    })) << scenario;
    return now;
  }

  // Waits until the picture of `area` shows something other than `before`; that picture.
  QImage waitForChange(const QRect& area, const QImage& before, const std::string& scenario) {
    QImage now;
    waitUntil([&] {
      now = desktop_.screenshot(scenario).copy(area).convertToFormat(QImage::Format_RGB32);
      return now != before;
    });
    return now;
  }
};

// Each window Clock's menu opens: its title and its size.
struct MenuCase {
  const char* name;  // for the screenshot
  const char* key;   // "Down" from the menu's top or "Up" from its bottom
  int times;
  const char* title;
  QSize size;
  bool ownProcess;  // the page viewer runs apart from Clock
};

const MenuCase kMenuCases[] = {
    {"stopwatch", "Down", 7, "秒表", {346, 122}, false},
    {"calendar", "Down", 8, "万年历", {818, 474}, true},
    {"worldtime", "Down", 9, "世界时间", {818, 474}, true},
    {"timetable", "Up", 6, "课程表", {791, 425}, false},
    {"songplayer", "Up", 5, "点播机", {349, 311}, false},
    {"about", "Up", 2, "关于 朗屿时钟", {391, 281}, false},
};

class ClockUtilitiesFromMenu : public ClockUtilities,
                               public ::testing::WithParamInterface<std::tuple<MenuCase, DisplayKind>> {
 protected:
  ClockUtilitiesFromMenu() : ClockUtilities(optionsFor(std::get<1>(GetParam()))) {}
};

TEST_P(ClockUtilitiesFromMenu, MenuCommandShowsItsWindow) {
  const auto& [item, kind] = GetParam();
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  chooseFromMenu(item.key, item.times);
  const auto window = waitForWindow(item.title);
  ASSERT_TRUE(window) << clock_->output();
  EXPECT_EQ(window->geometry.size(), item.size);
  EXPECT_EQ(window->pid == clock_->pid(), !item.ownProcess);
  const std::string scenario = "clock-utility-" + std::string(item.name) + "-" + nameOf(kind);
  waitForPainted(window->geometry, scenario);
  if (item.ownProcess) {
    // The page itself is drawn: its middle shows more than the blank page.
    const QRect middle = window->geometry.adjusted(window->geometry.width() / 4, window->geometry.height() / 4,
                                                   -window->geometry.width() / 4, -window->geometry.height() / 4);
    EXPECT_TRUE(waitUntil([&] {
      const QImage page = desktop_.screenshot(scenario).copy(middle).convertToFormat(QImage::Format_RGB32);
      for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
          if (page.pixel(x, y) != page.pixel(0, 0)) return true;
        }
      }
      return false;
    })) << "the page stays blank";
  }
  EXPECT_TRUE(clock_->running());
}

std::string menuCaseName(const ::testing::TestParamInfo<std::tuple<MenuCase, DisplayKind>>& info) {
  return std::string(std::get<0>(info.param).name) + "_" + nameOf(std::get<1>(info.param));
}

void PrintTo(const MenuCase& item, std::ostream* out) { *out << item.name; }

INSTANTIATE_TEST_SUITE_P(Items, ClockUtilitiesFromMenu,
                         ::testing::Combine(::testing::ValuesIn(kMenuCases), kBothDisplayKinds), menuCaseName);

// The double-click actions that open windows.
struct DoubleClickCase {
  int action;
  const char* name;
  const char* title;
};

class ClockUtilitiesFromDoubleClick : public ClockUtilities, public ::testing::WithParamInterface<DoubleClickCase> {};

TEST_P(ClockUtilitiesFromDoubleClick, DoubleClickOnAFaceShowsTheChosenWindow) {
  const DoubleClickCase& action = GetParam();
  set(saveini::kDblClick, QString::number(action.action));
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  EXPECT_FALSE(inspector_.findByTitle(action.title));
  desktop_.doubleClick(kFaceCentre);
  const auto window = waitForWindow(action.title);
  ASSERT_TRUE(window) << clock_->output();
  waitForPainted(window->geometry, std::string("clock-double-click-") + action.name);
}

void PrintTo(const DoubleClickCase& action, std::ostream* out) { *out << action.name; }

INSTANTIATE_TEST_SUITE_P(Actions, ClockUtilitiesFromDoubleClick,
                         ::testing::Values(DoubleClickCase{2, "stopwatch", "秒表"},
                                           DoubleClickCase{3, "calendar", "万年历"},
                                           DoubleClickCase{4, "worldtime", "世界时间"},
                                           DoubleClickCase{12, "timetable", "课程表"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClockUtilities, StopwatchCountsBetweenItsStartAndStopButtons) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  chooseFromMenu("Down", 7);
  const auto window = waitForWindow("秒表");
  ASSERT_TRUE(window) << clock_->output();
  const QPoint at = window->geometry.topLeft();
  const QRect digits(at + QPoint(0, 24), QSize(window->geometry.width(), 41));
  const QImage zero = waitForPainted(digits, "clock-stopwatch-zero");

  desktop_.click(at + QPoint(60, 104));  // "开始计时"
  // Running: each look shows other digits than the last.
  QImage seen = waitForChange(digits, zero, "clock-stopwatch-running");
  EXPECT_NE(seen, zero);
  for (int i = 0; i < 3; ++i) {
    const QImage next = waitForChange(digits, seen, "clock-stopwatch-running");
    EXPECT_NE(next, seen) << "the digits stopped advancing";
    seen = next;
  }

  desktop_.click(at + QPoint(216, 104));  // "停止"
  // Stopped: the digits settle and stay, not at zero.
  QImage stopped;
  int alike = 0;
  EXPECT_TRUE(waitUntil([&] {
    const QImage now = desktop_.screenshot("clock-stopwatch-stopped").copy(digits);
    alike = now == stopped ? alike + 1 : 0;
    stopped = now;
    return alike >= 5;
  }));
  EXPECT_NE(stopped, zero);
}

TEST_F(ClockUtilities, TimetableSaveWritesTheEditedCellToSyllabusIni) {
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  chooseFromMenu("Up", 6);
  const auto window = waitForWindow("课程表");
  ASSERT_TRUE(window) << clock_->output();
  const QPoint at = window->geometry.topLeft();
  CIniFile syllabus;
  syllabus.SpecifyIni(QString::fromStdString(folder_.file("syllabus.ini").string()));
  const auto mondayFirst = [&] { return syllabus.ReadString("week1", "curricula1", 20); };
  ASSERT_NE(mondayFirst(), "Maths");

  desktop_.click(at + QPoint(172, 113));  // Monday, period 1
  desktop_.key("ctrl+a");
  desktop_.xdotool({"type", "--delay", "20", "Maths"});
  desktop_.click(at + QPoint(84, 404));   // "修改" shows the editing buttons
  desktop_.click(at + QPoint(452, 396));  // "保存"
  EXPECT_TRUE(waitUntil([&] { return mondayFirst() == "Maths"; })) << mondayFirst().toStdString();
  desktop_.screenshot("clock-timetable-saved");
}

TEST_F(ClockUtilities, AutoPlayAtStartPlaysTheSavedSong) {
  const std::filesystem::path music = folder_.root() / "music";
  std::filesystem::create_directories(music);
  const std::string song = (music / "晨曲.mp3").string();
  std::ofstream(song) << "not really a song";
  set(saveini::kMp3Auto, "1");
  set(saveini::kMp3File, QString::fromStdString(song));
  set(saveini::kMp3Dir, QString::fromStdString(music.string()));
  set(saveini::kMp3ListIndex, "0");
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  EXPECT_TRUE(waitUntil([&] { return logHas(folder_.audioLog(), "play " + song); })) << clock_->output();
  // The player stays hidden: the face is Clock's only window on the screen.
  for (const WindowInfo& w : inspector_.findByPid(clock_->pid())) {
    if (w.mapped) {
      EXPECT_EQ(w.title, "图形时钟");
    }
  }
}

}  // namespace
