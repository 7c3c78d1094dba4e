// Clock's utility windows and song player as a user reaches them: from the
// pop-up menu of a face, from a face's double click, and the song player's
// auto-play when Clock starts. The stopwatch counts through its buttons, the
// timetable's "保存" writes syllabus.ini, songs play in the sound helper.
// Screenshots: clock-utility-<window>-<display kind>, clock-double-click-<window>,
// clock-stopwatch-running, clock-stopwatch-stopped, clock-timetable-saved,
// clock-songs-playing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>

#include <algorithm>
#include <fstream>
#include <memory>
#include <set>

#include "ClockOnDesktop.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/MissingTool.h"

using langyu::clock::CIniFile;
namespace saveini = langyu::clock::saveini;
using namespace langyu::e2e;

namespace {

// The processes `pid` started (its children) that run `program`.
std::vector<long> childrenRunning(long pid, const QString& program) {
  std::vector<long> found;
  for (const QString& task : QDir(QStringLiteral("/proc/%1/task").arg(pid)).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
    QFile children(QStringLiteral("/proc/%1/task/%2/children").arg(pid).arg(task));
    if (!children.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& child : children.readAll().split(' ')) {
      QFile comm(QStringLiteral("/proc/%1/comm").arg(QString::fromLatin1(child.trimmed())));
      if (!child.trimmed().isEmpty() && comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == program.toUtf8()) {
        found.push_back(child.trimmed().toLong());
      }
    }
  }
  return found;
}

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

  // The song player's choice in save.ini, as it restores it when it loads.
  void chooseSong(const std::filesystem::path& song, const char* autoPlay) {
    set(saveini::kMp3Auto, QString::fromLatin1(autoPlay));
    set(saveini::kMp3File, QString::fromStdString(song.string()));
    set(saveini::kMp3Dir, QString::fromStdString(song.parent_path().string()));
    set(saveini::kMp3ListIndex, "0");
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
                         ::testing::Combine(::testing::ValuesIn(kMenuCases), kEveryDisplayKind), menuCaseName);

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
  chooseSong(song, "1");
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

// Songs in the player, an empty file between two good ones: they play one
// after the other in the sound helper, a process of Clock's own; the empty
// file counts as ended and the song after it plays. The scrolling title is
// blank between two cycles, never the program's name. "停用" ends the music,
// and soon after it the helper.
TEST_F(ClockUtilities, SongsPlayInTheSoundHelperWhichEndsSoonAfterTheMusic) {
  const QString sox = QStandardPaths::findExecutable(QStringLiteral("sox"));
  if (sox.isEmpty()) LANGYU_MISSING_TOOL("sox is needed to make MP3 files");
  const std::filesystem::path music = folder_.root() / "music";
  std::filesystem::create_directories(music);
  const std::string first = (music / "a.mp3").string();
  const std::string empty = (music / "b空.mp3").string();
  const std::string second = (music / "c第二首.mp3").string();
  for (const std::string& song : {first, second}) {
    if (QProcess::execute(sox, {"-q", "-n", "-r", "22050", "-c", "1", QString::fromStdString(song), "synth", "1",
                                "sine", "440"}) != 0) {
      LANGYU_MISSING_TOOL("sox cannot write MP3 here (libsox-fmt-mp3)");
    }
  }
  std::ofstream(empty).flush();
  chooseSong(first, "0");
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();
  chooseFromMenu("Up", 5);
  const auto player = waitForWindow("a.mp3");  // the restored song is its title
  ASSERT_TRUE(player) << clock_->output();
  waitForPainted(player->geometry, "clock-songs-player");
  desktop_.click(player->geometry.topLeft() + QPoint(22, 244));  // the player's own play button

  ASSERT_TRUE(waitUntil([&] { return logHas(folder_.audioLog(), "play " + second); }, std::chrono::seconds(30)))
      << clock_->output();
  EXPECT_EQ(childrenRunning(clock_->pid(), QStringLiteral("clock-sound")).size(), 1u);
  desktop_.screenshot("clock-songs-playing");
  std::vector<std::string> plays;
  for (const std::string& line : ProgramFolder::lines(folder_.audioLog())) {
    if (line.find(" play ") != std::string::npos) plays.push_back(line.substr(line.find(" play ") + 6));
  }
  EXPECT_EQ(plays, (std::vector<std::string>{first, empty, second}));

  // A whole cycle of the title (11 ticks of 0.6 s for "c第二首.mp3").
  std::set<std::string> titles;
  waitUntil([&] {
    for (const WindowInfo& w : inspector_.windows()) {
      if (w.id == player->id) titles.insert(w.title);
    }
    return titles.count("c第二首.mp3") && titles.count("\u200B");
  }, std::chrono::seconds(20));
  EXPECT_TRUE(titles.count("\u200B")) << "no blank title between two cycles";
  EXPECT_FALSE(titles.count("朗屿时钟"));

  desktop_.click(player->geometry.topLeft() + QPoint(256, 292));  // "停用"
  EXPECT_TRUE(waitUntil([&] {
    const std::vector<WindowInfo> windows = inspector_.windows();
    return std::none_of(windows.begin(), windows.end(), [&](const WindowInfo& w) { return w.id == player->id; });
  })) << "the player was not unloaded";
  EXPECT_TRUE(waitUntil([&] { return childrenRunning(clock_->pid(), QStringLiteral("clock-sound")).empty(); }))
      << "the sound helper stays after the music ended";
  EXPECT_TRUE(clock_->running());
}

}  // namespace
