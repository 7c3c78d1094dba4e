// The desk icon window: where it sits, its menu, what a press does, the drag,
// and where its activation puts the other windows.

#include <gtest/gtest.h>

#include "windows/tests/WindowFixture.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include "windows/TForm1.h"

namespace langyu::tocsin {
namespace {

class TForm1Test : public ::testing::Test, public testing::WindowFixture {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));  // the off-screen platform's screen
    program().start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&desk()));
  }
  TForm1& desk() { return program().deskIcon(); }

  // Runs `action` on the menu once it is open (the menu's own loop waits meanwhile).
  void onMenu(std::function<void(QMenu&)> action) {
    QTimer::singleShot(0, [action] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_TRUE(menu);
      action(*menu);
    });
  }
};

TEST_F(TForm1Test, SitsAtTheTopCentreAndPlacesTheOtherWindows) {
  EXPECT_EQ(desk().windowTitle(), QStringLiteral("Form1"));
  EXPECT_EQ(desk().geometry(), QRect(383, 10, 34, 34));
  EXPECT_TRUE(desk().windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_FALSE(desk().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(desk().picture().size(), QSize(34, 34));
  EXPECT_EQ(desk().grab().toImage().pixelColor(17, 17), desk().picture().pixelColor(17, 17));
  // 800 / 2 − 429 / 2 = 185.5 and 800 / 2 − 277 / 2 = 261.5 go to the even neighbour.
  EXPECT_EQ(program().editor().pos(), QPoint(146, 186));
  EXPECT_EQ(program().countdown().pos(), QPoint(216, 310));
  EXPECT_EQ(program().tipStrip().pos(), QPoint(262, 50));
  EXPECT_FALSE(program().editor().isVisible());
}

TEST_F(TForm1Test, ActivationArmsTheSetSlotsOnly) {
  saveSlot(2, "2026/12/15", "9:40:00", 0);
  EXPECT_FALSE(program().clockwork().timerRunning(2));
  program().editor().show();  // the user works in the editor, then comes back to the desk icon
  QEvent back(QEvent::WindowActivate);
  QCoreApplication::sendEvent(&desk(), &back);
  EXPECT_FALSE(program().clockwork().timerRunning(1));
  EXPECT_TRUE(program().clockwork().timerRunning(2));
  EXPECT_FALSE(program().clockwork().timerRunning(3));
}

TEST_F(TForm1Test, MenuOpensTheEditorTellsAboutAndEnds) {
  QStringList entries;
  onMenu([&](QMenu& menu) {
    for (QAction* action : menu.actions()) entries << action->text();
    menu.actions().at(0)->trigger();
    menu.close();
  });
  QTest::mouseClick(&desk(), Qt::RightButton, {}, QPoint(17, 17));
  EXPECT_EQ(entries, (QStringList{"设置", "关于", "退出"}));
  EXPECT_TRUE(program().editor().isVisible());

  onMenu([](QMenu& menu) {
    menu.actions().at(1)->trigger();
    menu.close();
  });
  QTest::mouseClick(&desk(), Qt::RightButton, {}, QPoint(17, 17));
  EXPECT_EQ(dialogs.messages, std::vector<std::string>{"inform 欢迎使用朗屿软件"});

  EXPECT_EQ(endRequests, 0);
  onMenu([](QMenu& menu) {
    menu.actions().at(2)->trigger();
    menu.close();
  });
  QTest::mouseClick(&desk(), Qt::RightButton, {}, QPoint(17, 17));
  EXPECT_EQ(endRequests, 1);
  EXPECT_FALSE(desk().isVisible());
}

TEST_F(TForm1Test, ADoubleClickOpensTheEditor) {
  QTest::mouseDClick(&desk(), Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_TRUE(program().editor().isVisible());
}

// Any button pressed on the picture stops the music and closes the strip; the
// right button then opens the menu.
TEST_F(TForm1Test, APressStopsTheMusicAndClosesTheStrip) {
  for (Qt::MouseButton button : {Qt::LeftButton, Qt::MiddleButton, Qt::RightButton}) {
    program().showTip(QStringLiteral("开会"));
    program().playMusic(QStringLiteral("/music/a.mp3"));
    playerCalls.clear();
    bool menuOpened = false;
    if (button == Qt::RightButton) {
      onMenu([&](QMenu& menu) {
        menuOpened = true;
        EXPECT_FALSE(program().tipStrip().isVisible());
        menu.close();
      });
    }
    QTest::mouseClick(&desk(), button, {}, QPoint(5, 5));
    EXPECT_FALSE(program().tipStrip().isVisible()) << button;
    EXPECT_EQ(playerCalls, std::vector<std::string>{"stop"}) << button;
    EXPECT_EQ(menuOpened, button == Qt::RightButton);
  }
  QTest::mouseClick(&desk(), Qt::LeftButton, {}, QPoint(5, 5));  // nothing playing: nothing to stop
  EXPECT_EQ(playerCalls, std::vector<std::string>{"stop"});
}

TEST_F(TForm1Test, DragsWithTheLeftButtonByThePointersOffset) {
  const QPoint start = desk().pos();
  QTest::mousePress(&desk(), Qt::LeftButton, {}, QPoint(8, 12));
  QTest::mouseMove(&desk(), QPoint(30, 20));
  QTest::mouseMove(&desk(), QPoint(8 + 120, 12 + 75) - (desk().pos() - start));
  QTest::mouseRelease(&desk(), Qt::LeftButton, {}, QPoint(8, 12));
  EXPECT_EQ(desk().pos(), start + QPoint(120, 75));
  QTest::mouseMove(&desk(), QPoint(20, 20));  // no button held: no move
  EXPECT_EQ(desk().pos(), start + QPoint(120, 75));
}

}  // namespace
}  // namespace langyu::tocsin
