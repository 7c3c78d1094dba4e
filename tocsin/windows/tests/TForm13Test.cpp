// The countdown window: its warning per action, the bar, the requests from
// the fifteenth second on, and cancelling.

#include <gtest/gtest.h>

#include "windows/tests/WindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include "windows/TForm13.h"

namespace langyu::tocsin {
namespace {

using Calls = std::vector<std::string>;

class TForm13Test : public ::testing::Test, public testing::WindowFixture {
 protected:
  TForm13& countdown() { return program().countdown(); }
  QTimer* timer() { return countdown().findChild<QTimer*>(QStringLiteral("Timer1")); }
  void seconds(int count) {
    for (int i = 0; i < count; ++i) fire(timer());
  }
  int bar() { return control<QProgressBar>(countdown(), "FlatProgressBar1")->value(); }
  void closeBy(const std::string& how) {
    if (how == "close button") {
      countdown().findChild<QAbstractButton*>(QStringLiteral("CloseButton"))->click();
    } else {
      control<QPushButton>(countdown(), "XP_Button1")->click();
    }
  }
  // What the window system delivers when a window gets the focus.
  static void activate(QWidget& window) {
    QEvent event(QEvent::WindowActivate);
    QApplication::sendEvent(&window, &event);
  }
};

TEST_F(TForm13Test, OnTopWithItsWarningBarAndCancelButton) {
  countdown().showCountdown(AlarmAction::LogOff);
  EXPECT_EQ(countdown().windowTitle(), QStringLiteral("时间到了"));
  EXPECT_EQ(countdown().size(), QSize(368, 179));
  EXPECT_TRUE(countdown().windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(countdown().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  auto* progress = control<QProgressBar>(countdown(), "FlatProgressBar1");
  EXPECT_EQ(progress->width(), 300);
  EXPECT_EQ(progress->minimum(), 0);
  EXPECT_EQ(progress->maximum(), 15);
  EXPECT_EQ(control<QPushButton>(countdown(), "XP_Button1")->text(), QStringLiteral("取  消"));
  EXPECT_EQ(control<QLabel>(countdown(), "Label1")->text(), QStringLiteral("注意：系统将在15秒后注消！"));
  auto* bar = countdown().findChild<QWidget*>(QStringLiteral("CaptionBar"));
  EXPECT_TRUE(bar->findChild<QWidget*>(QStringLiteral("CloseButton")));
  EXPECT_FALSE(bar->findChild<QWidget*>(QStringLiteral("MaximiseButton")));
  EXPECT_TRUE(timer()->isActive());
  EXPECT_EQ(timer()->interval(), 1000);
}

struct RequestCase {
  AlarmAction action;
  const char* warning;
  Calls requests;  // at the fifteenth second
};

// The editor closes and the action is asked for at 15 and again every second
// after; restart never asks for the plain shut-down first.
TEST_F(TForm13Test, FromTheFifteenthSecondTheActionIsAskedEverySecond) {
  const RequestCase cases[] = {
      {AlarmAction::ShutDown, "注意：系统将在15秒后关闭！", {"shutdown", "privilege", "poweroff"}},
      {AlarmAction::LogOff, "注意：系统将在15秒后注消！", {"logoff-force"}},
      {AlarmAction::Restart, "注意：系统将在15秒后重启！", {"privilege", "reboot"}},
  };
  for (const RequestCase& c : cases) {
    session.calls.clear();
    program().editor().show();
    countdown().showCountdown(c.action);
    EXPECT_EQ(control<QLabel>(countdown(), "Label1")->text(), QString::fromUtf8(c.warning));
    seconds(14);
    EXPECT_EQ(bar(), 14);
    ASSERT_TRUE(session.settle());
    EXPECT_TRUE(session.calls.empty());
    EXPECT_TRUE(program().editor().isVisible());
    seconds(1);
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(session.calls, c.requests);
    EXPECT_FALSE(program().editor().isVisible());
    seconds(1);
    ASSERT_TRUE(session.settle());
    Calls twice = c.requests;
    twice.insert(twice.end(), c.requests.begin(), c.requests.end());
    EXPECT_EQ(session.calls, twice);
    EXPECT_EQ(bar(), 15);
    countdown().close();
  }
  EXPECT_EQ(endRequests, 0);
}

TEST_F(TForm13Test, AFailedPrivilegedStepEndsTheProgram) {
  session.privilegeAnswer = false;
  countdown().showCountdown(AlarmAction::Restart);
  seconds(15);
  ASSERT_TRUE(session.settle());
  EXPECT_EQ(session.calls, (Calls{"privilege", "END", "reboot"}));
  EXPECT_EQ(endRequests, 1);
}

// While the privilege's answer is outstanding the next seconds ask nothing more.
TEST_F(TForm13Test, ASequenceWaitingForThePrivilegeIsNotAskedAgain) {
  session.holdPrivilegeAnswers = true;
  countdown().showCountdown(AlarmAction::ShutDown);
  seconds(17);
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege"}));
  session.releasePrivilegeAnswers();
  ASSERT_TRUE(session.settle());
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege", "poweroff"}));
}

TEST_F(TForm13Test, CancellingAfterFourteenSecondsAsksNothingAndEmptiesTheBar) {
  for (const char* how : {"取  消", "close button"}) {
    countdown().showCountdown(AlarmAction::ShutDown);
    seconds(14);
    closeBy(how);
    EXPECT_FALSE(countdown().isVisible()) << how;
    EXPECT_FALSE(timer()->isActive()) << how;
    EXPECT_EQ(bar(), 0) << how;
    EXPECT_EQ(countdown().barPosition(), 0) << how;
  }
  countdown().showCountdown(AlarmAction::ShutDown);  // a later alarm starts from an empty bar
  seconds(14);
  ASSERT_TRUE(session.settle());
  EXPECT_TRUE(session.calls.empty());
}

// Events that may follow a close in any order (a late activation, one after
// another window of the program had the focus, a timer tick queued behind the
// close) never restart a cancelled countdown: 20 more seconds ask nothing.
TEST_F(TForm13Test, ACancelledCountdownStaysCancelledWhateverEventsFollow) {
  const struct {
    const char* name;
    std::function<void()> after;
  } orders[] = {
      {"activated after the close", [&] { activate(countdown()); }},
      {"activated twice, the desk icon between", [&] {
         activate(countdown());
         activate(program().deskIcon());
         activate(countdown());
       }},
      {"ticks queued behind the close", [&] { seconds(3); }},
      {"activated, then ticks", [&] {
         activate(countdown());
         seconds(3);
       }},
  };
  for (const char* how : {"取  消", "close button"}) {
    for (const auto& order : orders) {
      const std::string name = std::string(how) + ", " + order.name;
      session.calls.clear();
      countdown().showCountdown(AlarmAction::ShutDown);
      seconds(8);
      closeBy(how);
      order.after();
      seconds(20);
      ASSERT_TRUE(session.settle()) << name;
      EXPECT_TRUE(session.calls.empty()) << name;
      EXPECT_FALSE(timer()->isActive()) << name;
      EXPECT_EQ(bar(), 0) << name;
    }
  }
}

// Cancelled at the 15th second while the privilege's answer is outstanding:
// the power-off that waited behind it is never asked for.
TEST_F(TForm13Test, CancellingDuringTheRequestsDropsTheStepsStillWaiting) {
  session.holdPrivilegeAnswers = true;
  countdown().showCountdown(AlarmAction::ShutDown);
  seconds(15);
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege"}));
  closeBy("取  消");
  session.releasePrivilegeAnswers();
  ASSERT_TRUE(session.settle());
  seconds(5);
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege"}));
  EXPECT_EQ(endRequests, 0);
}

// A countdown that runs to its end goes on asking while it stays open, also
// after other windows of the program took the focus and gave it back.
TEST_F(TForm13Test, ARunningCountdownKeepsAskingAcrossActivations) {
  countdown().showCountdown(AlarmAction::LogOff);
  seconds(10);
  activate(program().deskIcon());
  activate(countdown());
  EXPECT_EQ(bar(), 10);
  seconds(6);
  ASSERT_TRUE(session.settle());
  EXPECT_EQ(session.calls, (Calls{"logoff-force", "logoff-force"}));
}

}  // namespace
}  // namespace langyu::tocsin
