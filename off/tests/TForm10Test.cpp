// The dialog window on the off-screen platform, driven through real mouse
// events: what is visible, what is lit, what is requested, when it closes.

#include <gtest/gtest.h>

// Mouse events go through the window system, so that they reach the control
// under the pointer, or the one holding the mouse, as a user's would.
#define QTEST_QPA_MOUSE_HANDLING

#include <QEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>

#include "TForm10.h"
#include "testsupport/ScriptedSession.h"

namespace langyu::off {
namespace {

using C = Control;

QPoint centreOf(C c) {
  const ControlPlace& place = placeOf(c);
  return {place.left + place.width / 2, place.top + place.height / 2};
}

class TForm10Test : public ::testing::Test {
 protected:
  void SetUp() override {
    form_.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form_));
  }

  void moveOver(C c) { QTest::mouseMove(&form_, centreOf(c)); }
  void moveTo(QPoint p) { QTest::mouseMove(&form_, p); }
  void clickOn(C c) { QTest::mouseClick(&form_, Qt::LeftButton, {}, centreOf(c)); }
  bool visible(C c) const { return form_.image(c)->isVisible(); }
  std::vector<C> lit() const {
    std::vector<C> result;
    for (C c : {C::Image3, C::Image7, C::Image8, C::Image9}) {
      if (visible(c)) result.push_back(c);
    }
    return result;
  }
  void activate() {
    QEvent event(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&form_, &event);
  }

  langyu::testing::ScriptedSession session_;
  TForm10 form_{session_, LANGYU_DIST_DIR, [this] { session_.askForEnd(); }};
};

TEST_F(TForm10Test, OpensCentredBorderlessOnTopWithOnlyTheNormalPictures) {
  EXPECT_EQ(form_.windowTitle(), QStringLiteral("关闭系统"));
  EXPECT_EQ(form_.size(), QSize(313, 200));
  ASSERT_EQ(QGuiApplication::primaryScreen()->size(), QSize(800, 800));  // the off-screen platform's screen
  EXPECT_EQ(form_.pos(), QPoint(244, 300));
  EXPECT_TRUE(form_.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_TRUE(form_.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_EQ(form_.windowType(), Qt::Tool);  // no taskbar entry
  for (const ControlPlace& place : kControls) {
    PictureControl* image = form_.image(place.control);
    EXPECT_EQ(image->geometry(), QRect(place.left, place.top, place.width, place.height)) << place.picture;
    EXPECT_EQ(image->isVisible(), place.visibleAtStart) << place.picture;
    if (!place.picture.empty()) {
      EXPECT_EQ(image->picture().size(), image->size()) << place.picture;
    }
  }
  for (C c : {C::Image7, C::Image8, C::Image9}) EXPECT_EQ(form_.image(c)->cursor().shape(), Qt::PointingHandCursor);
  EXPECT_EQ(form_.image(C::Image3)->cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TForm10Test, PointerLightsWhatItCrosses) {
  moveOver(C::Image4);
  EXPECT_EQ(lit(), std::vector<C>{C::Image7});
  moveOver(C::Image5);  // straight from one icon onto the next
  EXPECT_EQ(lit(), std::vector<C>{C::Image8});
  moveOver(C::Image2);
  EXPECT_EQ(lit(), (std::vector<C>{C::Image3, C::Image8}));
  moveOver(C::Image6);
  EXPECT_EQ(lit(), (std::vector<C>{C::Image3, C::Image9}));
  moveOver(C::Image11);  // the logo area has no move handler
  EXPECT_EQ(lit(), (std::vector<C>{C::Image3, C::Image9}));
  moveTo({20, 60});  // background
  EXPECT_EQ(lit(), std::vector<C>{});
}

struct IconCase {
  C normal;
  C lit;
  std::vector<std::string> requests;
};

const IconCase kIcons[] = {
    {C::Image4, C::Image7, {"logoff-force"}},
    {C::Image5, C::Image8, {"shutdown", "privilege", "poweroff"}},
    {C::Image6, C::Image9, {"privilege", "reboot"}},
};

TEST_F(TForm10Test, LitIconsSendTheirRequests) {
  for (const IconCase& icon : kIcons) {
    session_.calls.clear();
    moveOver(icon.normal);
    clickOn(icon.lit);
    ASSERT_TRUE(session_.settle());
    EXPECT_EQ(session_.calls, icon.requests) << placeOf(icon.lit).picture;
  }
  EXPECT_TRUE(form_.isVisible());  // an accepted request leaves the window open
}

// The second press of a double click is no click of its own.
TEST_F(TForm10Test, ADoubleClickOnALitIconSendsItsRequestsOnce) {
  for (const IconCase& icon : kIcons) {
    session_.calls.clear();
    moveOver(icon.normal);
    QTest::mouseDClick(&form_, Qt::LeftButton, {}, centreOf(icon.lit));
    ASSERT_TRUE(session_.settle());
    EXPECT_EQ(session_.calls, icon.requests) << placeOf(icon.lit).picture;
  }
}

// The privilege's answer may take its time: meanwhile the window follows the
// pointer, and a click on another icon waits for the sequence before it.
TEST_F(TForm10Test, TheWindowRespondsWhileThePrivilegeIsAsked) {
  session_.holdPrivilegeAnswers = true;
  moveOver(C::Image5);
  clickOn(C::Image8);
  moveOver(C::Image6);
  EXPECT_EQ(lit(), std::vector<C>{C::Image9});
  clickOn(C::Image9);
  EXPECT_EQ(session_.calls, (std::vector<std::string>{"shutdown", "privilege"}));
  session_.releasePrivilegeAnswers();
  ASSERT_TRUE(session_.settle());
  EXPECT_EQ(session_.calls, (std::vector<std::string>{"shutdown", "privilege", "poweroff", "privilege", "reboot"}));
}

TEST_F(TForm10Test, ReleaseOfAButtonPressedOnTheLitCancelClosesEvenOutside) {
  moveOver(C::Image2);
  ASSERT_TRUE(visible(C::Image3));
  QTest::mousePress(&form_, Qt::RightButton, {}, centreOf(C::Image3));
  moveTo({20, 60});  // the lit cancel button holds the mouse: the background sees no move
  EXPECT_TRUE(visible(C::Image3));
  EXPECT_TRUE(form_.isVisible());
  QTest::mouseRelease(&form_, Qt::RightButton, {}, {20, 60});
  EXPECT_FALSE(form_.isVisible());
  EXPECT_TRUE(session_.calls.empty());
}

TEST_F(TForm10Test, NormalCancelClosesNothing) {
  // The window opened under a pointer that has not moved since: a click
  // reaches the normal cancel button, which has no handler for it.
  PictureControl* cancel = form_.image(C::Image2);
  const QPointF at(10, 8);
  for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
    QMouseEvent event(type, at, cancel->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
    QCoreApplication::sendEvent(cancel, &event);
  }
  EXPECT_TRUE(form_.isVisible());
}

TEST_F(TForm10Test, ADoubleClickOnTheLogoCountsOnce) {
  for (int i = 0; i < 9; ++i) QTest::mouseDClick(&form_, Qt::LeftButton, {}, centreOf(C::Image11));
  for (int i = 0; i < 8; ++i) clickOn(C::Image11);
  EXPECT_FALSE(visible(C::Image10));
  clickOn(C::Image11);
  EXPECT_TRUE(visible(C::Image10));
}

TEST_F(TForm10Test, EighteenthLogoClickSinceActivationShowsTheBanner) {
  for (int i = 0; i < 17; ++i) clickOn(C::Image11);
  activate();  // switching away and back starts the count again
  for (int i = 0; i < 17; ++i) clickOn(C::Image11);
  EXPECT_FALSE(visible(C::Image10));
  clickOn(C::Image11);
  EXPECT_TRUE(visible(C::Image10));
  activate();
  clickOn(C::Image11);
  EXPECT_TRUE(visible(C::Image10));  // once shown, it stays
  moveTo({100, 175});                // over the banner: it takes the move from the background below
  moveOver(C::Image4);
  moveTo({100, 175});
  EXPECT_EQ(lit(), std::vector<C>{C::Image7});
}

}  // namespace
}  // namespace langyu::off
