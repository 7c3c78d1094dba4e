// Tocsin on a 1280 x 800 virtual display, bare and under a window manager,
// with its clock just before the minute of an alarm: the reminder's strip and
// music, the countdown and its requests, cancelling, a second start, dragging
// the desk picture, and the editor's action layouts. Screenshots: tocsin-*.png.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <fstream>
#include <thread>

#include "core/AlarmStore.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "platform/audio/WavFile.h"

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

// The clock starts two seconds before the minute of every alarm below.
const std::string kBeforeTheMinute = "2026-12-15 09:29:58";
const char* kAlarmDate = "2026/12/15";
const char* kAlarmTime = "9:30:00";

const QRect kDeskIcon(623, 10, 34, 34);    // 1280 / 2 − 34 / 2, top 10
const QRect kStrip(502, 50, 277, 19);      // 501.5 goes to the even 502
const QRect kCountdown(456, 310, 368, 179);  // 310.5 goes to the even 310
const QRect kEditor(386, 186, 508, 429);   // 185.5 goes to 186

// Every behaviour means the same with and without a window manager.
class TocsinTest : public ::testing::TestWithParam<DisplayKind> {
 protected:
  void SetUp() override { std::filesystem::create_directories(folder_.registryDir()); }

  langyu::tocsin::AlarmStore store() const {
    return langyu::tocsin::AlarmStore(langyu::registry::HiveLocations::inFolder(folder_.registryDir().string()),
                                      (folder_.registryDir() / "autostart").string(), folder_.file("Tocsin").string());
  }
  void saveSlot(int slot, int action, const std::string& tip = {}, const std::string& path = {}) {
    ASSERT_TRUE(store()
                    .save(slot, {kAlarmDate, kAlarmTime, action, QString::fromStdString(tip), QString::fromStdString(path)},
                          false)
                    .ok());
  }

  std::unique_ptr<RunningProgram> start(const std::string& fakeNow = kBeforeTheMinute) {
    auto tocsin = std::make_unique<RunningProgram>(folder_, display_, "Tocsin", QStringList{}, fakeNow);
    EXPECT_TRUE(waitUntil([&] { return mapped("Form1"); })) << tocsin->output();
    return tocsin;
  }

  bool mapped(const std::string& title) const {
    const auto window = inspector_.findByTitle(title);
    return window && window->mapped;
  }
  std::optional<WindowInfo> window(const std::string& title) const { return inspector_.findByTitle(title); }

  static std::vector<std::string> requests(const std::filesystem::path& log) {
    std::vector<std::string> words;
    for (const std::string& line : ProgramFolder::lines(log)) words.push_back(line.size() > 20 ? line.substr(20) : line);
    return words;
  }

  QImage shot(const std::string& scenario) const { return desktop_.screenshot(scenario + "-" + nameOf(GetParam())); }

  VirtualDisplay display_{optionsFor(GetParam(), {.width = 1280, .height = 800})};
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

TEST_P(TocsinTest, AReminderShowsItsStripAndPlaysItsMusicUntilTheDeskPictureIsPressed) {
  const std::string music = folder_.file("一分钟.wav").string();
  std::ofstream(music, std::ios::binary)
      << langyu::platform::wavFileBytes(std::vector<std::int16_t>(8000 * 60, 0), 8000, 1);
  saveSlot(1, 0, "请注意，闹铃时间到了！该开会了", music);
  const auto tocsin = start();

  ASSERT_TRUE(waitUntil([&] { return mapped("提示"); }, 15s)) << tocsin->output();
  const auto strip = window("提示");
  EXPECT_EQ(strip->geometry, kStrip);
  EXPECT_TRUE(strip->stayOnTop);
  EXPECT_TRUE(strip->skipTaskbar);
  ASSERT_TRUE(waitUntil([&] { return requests(folder_.audioLog()) == std::vector<std::string>{"play " + music}; }))
      << tocsin->output();
  EXPECT_TRUE(waitUntil([&] { return !store().setSlots()[0]; }));  // deleted once it fired
  // Pale yellow around the lavender text box.
  ASSERT_TRUE(waitUntil([&] { return shot("tocsin-strip").pixelColor(kStrip.topLeft()) == QColor(255, 255, 215); }));
  EXPECT_EQ(shot("tocsin-strip").pixelColor(kStrip.right() - 4, kStrip.center().y()), QColor(223, 223, 255));

  desktop_.click(kDeskIcon.center());
  ASSERT_TRUE(waitUntil([&] { return !mapped("提示"); })) << tocsin->output();
  ASSERT_TRUE(waitUntil([&] { return requests(folder_.audioLog()).size() == 2; }));
  EXPECT_EQ(requests(folder_.audioLog()), (std::vector<std::string>{"play " + music, "stop"}));
  EXPECT_FALSE(mapped("时间到了"));
}

TEST_P(TocsinTest, ShutDownIsAskedForAfterTheCountdown) {
  saveSlot(2, 1);
  const auto tocsin = start();
  ASSERT_TRUE(waitUntil([&] { return mapped("时间到了"); }, 15s)) << tocsin->output();
  const auto countdown = window("时间到了");
  EXPECT_EQ(countdown->geometry, kCountdown);
  EXPECT_TRUE(countdown->stayOnTop);
  EXPECT_TRUE(countdown->skipTaskbar);
  shot("tocsin-countdown");
  EXPECT_TRUE(requests(folder_.sessionLog()).empty());
  EXPECT_TRUE(waitUntil([&] { return !store().setSlots()[1]; }));

  ASSERT_TRUE(waitUntil([&] { return requests(folder_.sessionLog()).size() >= 3; }, 25s)) << tocsin->output();
  const auto asked = requests(folder_.sessionLog());
  EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.begin() + 3),
            (std::vector<std::string>{"shutdown", "privilege granted", "poweroff"}));
  shot("tocsin-countdown-full");
  EXPECT_TRUE(tocsin->running());
}

TEST_P(TocsinTest, CancellingTheCountdownAsksForNothingAndTheAlarmIsOver) {
  saveSlot(3, 3);
  const auto tocsin = start();
  ASSERT_TRUE(waitUntil([&] { return mapped("时间到了"); }, 15s)) << tocsin->output();
  // The bar's chunks are green: wait for the third second's.
  const QPoint thirdSecond = kCountdown.topLeft() + QPoint(34 + 50, 88 + 10);
  ASSERT_TRUE(waitUntil([&] {
    const QColor c = shot("tocsin-countdown-running").pixelColor(thirdSecond);
    return c.green() > c.red() + 40;
  }));
  desktop_.click(kCountdown.topLeft() + QPoint(144 + 40, 128 + 15));  // 取  消
  ASSERT_TRUE(waitUntil([&] { return !mapped("时间到了"); })) << tocsin->output();
  // Longer than the countdown would have taken.
  EXPECT_FALSE(waitUntil([&] { return !requests(folder_.sessionLog()).empty(); }, 16s));
  EXPECT_EQ(store().setSlots(), (std::array<bool, 3>{false, false, false}));
  EXPECT_TRUE(tocsin->running());
}

// Cancelled after the countdown lost the focus, by a quick click on 取  消 or
// on the caption's ×, or after the editor was opened meanwhile: nothing is
// asked of the session, for longer than the countdown would have taken.
TEST_P(TocsinTest, ACountdownCancelledAfterItLostTheFocusAsksForNothing) {
  const QPoint cancelButton = kCountdown.topLeft() + QPoint(144 + 40, 128 + 15);
  const QPoint closeButton = kCountdown.topLeft() + QPoint(368 - 4 - 13, 12);
  const QPoint emptyDesktop(100, 700);
  const struct {
    const char* name;
    QPoint press;
    bool editorFirst;
  } ways[] = {{"取  消 after a click on the desktop", cancelButton, false},
              {"× after a click on the desktop", closeButton, false},
              {"取  消 after the editor was opened", cancelButton, true}};
  for (const auto& way : ways) {
    saveSlot(1, 1);
    const auto tocsin = start();
    ASSERT_TRUE(waitUntil([&] { return mapped("时间到了"); }, 15s)) << way.name << tocsin->output();
    std::this_thread::sleep_for(3s);  // the user looks at it a while
    if (way.editorFirst) {  // it covers the countdown until 退  出 closes it
      desktop_.doubleClick(kDeskIcon.center());
      ASSERT_TRUE(waitUntil([&] { return mapped("小闹铃"); })) << way.name;
      desktop_.click(kEditor.topLeft() + QPoint(462, 398));  // 退  出
      ASSERT_TRUE(waitUntil([&] { return !mapped("小闹铃"); })) << way.name;
    } else {
      desktop_.click(emptyDesktop);
    }
    std::this_thread::sleep_for(2s);
    shot(std::string("tocsin-countdown-unfocused-") + (way.editorFirst ? "editor" : way.press == cancelButton ? "cancel" : "close"));
    desktop_.xdotool({"mousemove", QString::number(way.press.x()), QString::number(way.press.y()), "click", "1"});
    ASSERT_TRUE(waitUntil([&] { return !mapped("时间到了"); })) << way.name << tocsin->output();
    EXPECT_FALSE(waitUntil([&] { return !requests(folder_.sessionLog()).empty(); }, 20s))
        << way.name << ": " << requests(folder_.sessionLog()).front();
    EXPECT_FALSE(mapped("时间到了")) << way.name;
    EXPECT_TRUE(tocsin->running()) << way.name;
  }
}

// Started after the minutes of a reminder and of a shut-down: the reminder
// shows at once with the minute it was due, the shut-down is only told in a
// message, and nothing is ever asked of the session.
TEST_P(TocsinTest, AlarmsWhoseMinutePassedAreToldAndNeverCarriedOut) {
  saveSlot(1, 0, "开会");
  saveSlot(2, 1);
  const auto tocsin = start("2026-12-15 10:15:00");
  ASSERT_TRUE(waitUntil([&] { return mapped("提示"); }, 10s)) << tocsin->output();
  ASSERT_TRUE(waitUntil([&] { return mapped("小闹铃"); }, 10s)) << tocsin->output();  // the message box
  const auto box = window("小闹铃");
  EXPECT_TRUE(box->stayOnTop);
  shot("tocsin-missed");
  EXPECT_TRUE(waitUntil([&] { return store().setSlots() == std::array<bool, 3>{false, false, false}; }));
  EXPECT_FALSE(waitUntil([&] { return !requests(folder_.sessionLog()).empty() || mapped("时间到了"); }, 20s));
  EXPECT_TRUE(tocsin->running());
}

TEST_P(TocsinTest, ASecondStartEndsAtOnceAndLeavesOneDeskPicture) {
  const auto first = start();
  RunningProgram second(folder_, display_, "Tocsin");
  ASSERT_TRUE(second.waitForExit(10s)) << second.output();
  EXPECT_FALSE(second.crashed());
  EXPECT_EQ(second.exitCode(), 0);
  std::vector<WindowInfo> desks;
  for (const WindowInfo& w : inspector_.windows()) {
    if (w.title == "Form1" && w.mapped) desks.push_back(w);
  }
  ASSERT_EQ(desks.size(), 1u);
  EXPECT_EQ(desks.front().pid, first->pid());
  EXPECT_TRUE(first->running());
}

TEST_P(TocsinTest, TheDeskPictureSitsAtTheTopCentreAndDragsWithTheLeftButton) {
  const auto tocsin = start();
  const auto desk = window("Form1");
  EXPECT_EQ(desk->geometry, kDeskIcon);
  EXPECT_TRUE(desk->skipTaskbar);
  EXPECT_FALSE(desk->stayOnTop);
  const QImage picture =
      QImage(QString::fromStdString(folder_.file("tocsindata/desk.bmp").string())).convertToFormat(QImage::Format_RGB32);
  ASSERT_TRUE(waitUntil([&] { return shot("tocsin-desk").copy(kDeskIcon) == picture; }));

  const QPoint grip = kDeskIcon.topLeft() + QPoint(9, 25);
  ASSERT_TRUE(desktop_.drag(grip, grip + QPoint(300, 200), [&] {
    const auto moved = window("Form1");
    return moved && moved->geometry == kDeskIcon.translated(300, 200);
  }))
      << window("Form1")->geometry.x() << "," << window("Form1")->geometry.y();
  EXPECT_TRUE(waitUntil([&] { return shot("tocsin-desk-dragged").copy(kDeskIcon.translated(300, 200)) == picture; }));
}

// The tip edit and the path edit show by their frames' dark pixels.
TEST_P(TocsinTest, TheEditorOpensCentredAndLaysOutEachAction) {
  const auto tocsin = start();
  desktop_.doubleClick(kDeskIcon.center());
  ASSERT_TRUE(waitUntil([&] { return mapped("小闹铃"); })) << tocsin->output();
  const auto editor = window("小闹铃");
  EXPECT_EQ(editor->geometry, kEditor);
  EXPECT_TRUE(editor->stayOnTop);
  EXPECT_TRUE(editor->skipTaskbar);
  // Clicked before it has the focus, a window that has just appeared may
  // leave the click to the window manager (mutter) for a moment.
  ASSERT_TRUE(waitUntil([&] { return inspector_.hasKeyboardFocus(editor->id); }));

  const QPoint actionList = kEditor.topLeft() + QPoint(8 + 286 + 60, 240 + 24 + 12);
  const QPoint tipFrame = kEditor.topLeft() + QPoint(8 + 84, 240 + 58 + 12);
  const QPoint pathFrame = kEditor.topLeft() + QPoint(8 + 84, 240 + 92 + 12);
  const auto dark = [](const QImage& screen, QPoint p) { return screen.pixelColor(p).red() < 200; };
  const struct {
    bool tip;
    bool path;
  } layouts[] = {{true, true}, {false, false}, {false, false}, {false, false}, {false, true}, {false, false}};
  for (int action = 0; action < 6; ++action) {
    if (action > 0) {
      desktop_.click(actionList);  // the list opens; the next entry is chosen
      desktop_.key("Down");
      desktop_.key("Return");
    }
    const std::string scenario = "tocsin-editor-action" + std::to_string(action);
    EXPECT_TRUE(waitUntil([&] {
      const QImage screen = shot(scenario);
      return dark(screen, tipFrame) == layouts[action].tip && dark(screen, pathFrame) == layouts[action].path;
    }, 5s)) << action;
  }
}

INSTANTIATE_TEST_SUITE_P(Displays, TocsinTest, kEveryDisplayKind, displayKindName);

}  // namespace
