// Due slots through the program's check timers: what each action shows, plays
// or starts, that a slot fires once and is gone, and that the other timers
// run on.

#include <gtest/gtest.h>

#include "windows/tests/WindowFixture.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "windows/TocsinProgram.h"

namespace langyu::tocsin {
namespace {

using testing::at;

class AlarmFiringTest : public ::testing::Test, public testing::WindowFixture {
 protected:
  // The program starts: the desk icon's first activation arms the set slots.
  void start() {
    program().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program().deskIcon()));
  }
  void tick(int slot) { fire(program().clockwork().timer(slot)); }
  QString stripText() { return program().tipStrip().findChild<QPlainTextEdit*>(QStringLiteral("Memo1"))->toPlainText(); }
};

TEST_F(AlarmFiringTest, AReminderShowsItsTipAndPlaysItsMusicOnceInItsMinute) {
  langyu::testing::TempDir music;
  const std::string song = music.write("起床.wav", "RIFF");
  saveSlot(2, "2026/12/15", "9:30:45", 0, "该开会了", song);
  saveSlot(3, "2026/12/15", "9:31:00", 0, "第二个");
  start();
  ASSERT_TRUE(program().clockwork().timerRunning(2));

  clock.set(at(2026, 12, 15, 9, 29, 59));
  tick(2);
  EXPECT_FALSE(program().tipStrip().isVisible());
  EXPECT_EQ(playersMade, 0);  // no sound system until there is music
  clock.set(at(2026, 12, 15, 9, 30, 2));
  tick(2);
  EXPECT_TRUE(program().tipStrip().isVisible());
  EXPECT_EQ(stripText(), QStringLiteral("该开会了"));
  EXPECT_EQ(program().tipStrip().size(), QSize(277, 19));
  EXPECT_EQ(playerCalls, std::vector<std::string>{"play " + song});
  EXPECT_EQ(playersMade, 1);
  EXPECT_FALSE(program().clockwork().timerRunning(2));
  EXPECT_TRUE(program().clockwork().timerRunning(3));
  EXPECT_FALSE(store.setSlots()[1]);

  tick(2);  // a stray tick in the same minute: the slot is gone
  EXPECT_EQ(playerCalls.size(), 1u);
}

TEST_F(AlarmFiringTest, AReminderWhoseMusicIsMissingShowsTheStripOnly) {
  saveSlot(1, "2026/12/15", "9:30:00", 0, "", "/no/such/file.mp3");
  start();
  clock.set(at(2026, 12, 15, 9, 30, 3));
  tick(1);
  EXPECT_TRUE(program().tipStrip().isVisible());
  EXPECT_EQ(stripText(), QString());
  EXPECT_TRUE(playerCalls.empty());
  EXPECT_EQ(playersMade, 0);
}

TEST_F(AlarmFiringTest, SessionActionsShowTheCountdown) {
  const std::pair<int, const char*> cases[] = {
      {1, "注意：系统将在15秒后关闭！"}, {2, "注意：系统将在15秒后注消！"}, {3, "注意：系统将在15秒后重启！"}};
  start();
  for (const auto& [code, warning] : cases) {
    saveSlot(1, "2026/12/15", "9:30:00", code);
    program().clockwork().armSetSlots();
    clock.set(at(2026, 12, 15, 9, 30, 5));
    tick(1);
    EXPECT_TRUE(program().countdown().isVisible()) << code;
    EXPECT_EQ(static_cast<int>(program().countdown().pendingAction()), code);
    EXPECT_EQ(control<QLabel>(program().countdown(), "Label1")->text(), QString::fromUtf8(warning));
    EXPECT_FALSE(store.setSlots()[0]);
    program().countdown().close();
  }
  EXPECT_TRUE(session.calls.empty());
}

TEST_F(AlarmFiringTest, ProgramAndScreenSaverOpenThroughTheLauncher) {
  saveSlot(1, "2026/12/15", "9:30:00", 4, "", "/home/用户/报表.xls");
  saveSlot(2, "2026/12/15", "9:30:00", 5);
  saveSlot(3, "2026/12/15", "9:30:00", 8);  // no action of the list: deleted, nothing started
  start();
  clock.set(at(2026, 12, 15, 9, 30, 10));
  for (int slot = 1; slot <= 3; ++slot) tick(slot);
  EXPECT_EQ(launches, (langyu::testing::Journal{"open /home/用户/报表.xls",
                                                "open " + std::string(LANGYU_DIST_DIR) + "/scr/scr.scr"}));
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, false}));
  for (int slot = 1; slot <= 3; ++slot) EXPECT_FALSE(program().clockwork().timerRunning(slot)) << slot;
}

// The editor only edits: never opened, open, or opened and closed again, it
// changes nothing of what fires, and firing leaves it as the user left it.
TEST_F(AlarmFiringTest, TheEditorOpenOrClosedChangesNothingThatFires) {
  enum class Editor { NeverOpened, Open, Closed };
  const std::pair<Editor, const char*> cases[] = {
      {Editor::NeverOpened, "editor never opened"}, {Editor::Open, "editor open"}, {Editor::Closed, "editor closed"}};
  langyu::testing::TempDir music;
  const std::string song = music.write("起床.wav", "RIFF");
  for (const auto& [editor, name] : cases) {
    playerCalls.clear();
    clock.set(at(2026, 12, 15, 9, 29, 50));
    saveSlot(1, "2026/12/15", "9:30:00", 0, "开会", song);
    saveSlot(2, "2026/12/15", "9:31:00", 2);
    TocsinProgram program(services);
    program.start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.deskIcon())) << name;
    if (editor != Editor::NeverOpened) {
      program.editor().show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&program.editor())) << name;
    }
    if (editor == Editor::Closed) control<QPushButton>(program.editor(), "XP_Button3")->click();

    clock.set(at(2026, 12, 15, 9, 30, 2));
    fire(program.clockwork().timer(1));
    clock.set(at(2026, 12, 15, 9, 31, 3));
    fire(program.clockwork().timer(2));

    EXPECT_TRUE(program.tipStrip().isVisible()) << name;
    EXPECT_EQ(control<QPlainTextEdit>(program.tipStrip(), "Memo1")->toPlainText(), QStringLiteral("开会")) << name;
    EXPECT_EQ(playerCalls, std::vector<std::string>{"play " + song}) << name;
    EXPECT_TRUE(program.countdown().isVisible()) << name;
    EXPECT_EQ(program.countdown().pendingAction(), AlarmAction::LogOff) << name;
    EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, false})) << name;
    EXPECT_EQ(program.editor().isVisible(), editor == Editor::Open) << name;
    program.countdown().close();
  }
  EXPECT_TRUE(session.calls.empty());
}

// Started after the minutes of a reminder and of a shut-down: the reminder
// shows at once with its minute and plays; the shut-down is only named, no
// countdown starts and nothing is asked of the session; both are gone.
TEST_F(AlarmFiringTest, AtStartLateSlotsAreToldAtOnceAndNeverCarriedOut) {
  langyu::testing::TempDir music;
  const std::string song = music.write("起床.wav", "RIFF");
  saveSlot(1, "2026/12/15", "9:05:00", 0, "开会", song);
  saveSlot(2, "2026/12/14", "23:30:00", 1);
  saveSlot(3, "2026/12/15", "9:30:00", 2);  // still to come
  clock.set(at(2026, 12, 15, 9, 29, 50));
  start();
  EXPECT_TRUE(program().tipStrip().isVisible());
  EXPECT_EQ(stripText(), QStringLiteral("错过的闹铃 9:05：开会"));
  EXPECT_EQ(playerCalls, std::vector<std::string>{"play " + song});
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"notice 错过的闹铃 2026/12/14 23:30：自动关机，没有执行！"});
  EXPECT_FALSE(program().countdown().isVisible());
  EXPECT_EQ(store.setSlots(), (std::array<bool, 3>{false, false, true}));
  EXPECT_FALSE(program().clockwork().timerRunning(1));
  EXPECT_TRUE(program().clockwork().timerRunning(3));
  ASSERT_TRUE(session.settle());
  EXPECT_TRUE(session.calls.empty());
}

// A slot whose minute passes while the program runs but the machine sleeps:
// the first tick after the wake tells it.
TEST_F(AlarmFiringTest, ASlotLateAfterASleepIsToldByItsNextTick) {
  saveSlot(3, "2026/12/15", "9:30:00", 3);
  start();
  clock.set(at(2026, 12, 15, 11, 0, 0));
  tick(3);
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"notice 错过的闹铃 9:30：自动重启，没有执行！"});
  EXPECT_FALSE(program().countdown().isVisible());
  EXPECT_FALSE(store.setSlots()[2]);
  EXPECT_TRUE(session.calls.empty());
}

}  // namespace
}  // namespace langyu::tocsin
