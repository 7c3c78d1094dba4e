// Dragging a window without a window manager (the off-screen platform has
// none, so every drag is a plain one): nothing moves before the pointer has
// gone the drag distance, then the pressed point stays under the pointer,
// whether the owner is the window or a child of it (a caption bar); only the
// left button drags, and a click stays a click.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "widgets/WindowDrag.h"

namespace {

using langyu::widgets::WindowDrag;

// A mouse event at `global` on `widget`, as Qt delivers it.
QMouseEvent mouse(QEvent::Type type, QWidget& widget, QPoint global, Qt::MouseButton button, Qt::MouseButtons held) {
  // WindowDrag::press takes global minus scene position as the true place of the window. Mapping
  // the scene position through the top-level window, not the widget, makes that agree with its
  // geometry, so the press applies no correction.
  return QMouseEvent(type, widget.mapFromGlobal(QPointF(global)), widget.window()->mapFromGlobal(QPointF(global)),
                     QPointF(global), button, held, Qt::NoModifier);
}

// Gives each test a shown window with a bar along its top edge. The helpers build an event and
// pass it straight to the WindowDrag, so a test controls the exact sequence without going through
// Qt's event delivery.
class WindowDragTest : public ::testing::Test {
 protected:
  WindowDragTest() {
    window_.setGeometry(100, 50, 300, 200);
    bar_.setGeometry(0, 0, 200, 20);
    // Qt lets only visible widgets grab the mouse, and a started drag grabs it.
    window_.show();
  }

  void press(QWidget& owner, WindowDrag& drag, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    auto event = mouse(QEvent::MouseButtonPress, owner, at, button, button);
    drag.press(event);
  }
  // A move is caused by no button, so only the held set tells the drag whether the press still
  // lasts.
  WindowDrag::Kind moveTo(QWidget& owner, WindowDrag& drag, QPoint at, Qt::MouseButtons held = Qt::LeftButton) {
    auto event = mouse(QEvent::MouseMove, owner, at, Qt::NoButton, held);
    return drag.move(event);
  }
  bool release(QWidget& owner, WindowDrag& drag, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    auto event = mouse(QEvent::MouseButtonRelease, owner, at, button, Qt::NoButton);
    return drag.release(event);
  }

  QWidget window_{nullptr, Qt::FramelessWindowHint};
  // Declared after window_ so that it is destroyed first and leaves its parent; the other way
  // round, the window would delete a child that is not on the heap.
  QWidget bar_{&window_};
  // Must equal the top left corner set in the constructor, as expected positions are counted from
  // it.
  const QPoint start_{100, 50};
};

struct DragCase {
  const char* name;
  bool ownerIsBar;  // the caption bar at (0, 0)–(200, 20) inside the window
  QPoint pressAt;   // global
  QPoint pointerTo;
};

// GoogleTest finds this by its name and prints the case name in place of the raw bytes.
void PrintTo(const DragCase& c, std::ostream* out) { *out << c.name; }

class WindowDragCases : public WindowDragTest, public ::testing::WithParamInterface<DragCase> {};

// For the first case the pointer goes from (150, 80) to (450, 300), a shift of (300, 220), so the
// window lands at (400, 270). The further step of (-30, 25) brings it to (370, 295). Both
// expectations count from the press, which would expose an offset that drifts from move to move.
TEST_P(WindowDragCases, ThePressedPointStaysUnderThePointerAndTheReleaseEndsThePlainDrag) {
  const DragCase& c = GetParam();
  QWidget& owner = c.ownerIsBar ? static_cast<QWidget&>(bar_) : window_;
  WindowDrag drag(owner);

  press(owner, drag, c.pressAt);
  EXPECT_EQ(moveTo(owner, drag, c.pointerTo), WindowDrag::Kind::Plain);
  EXPECT_EQ(window_.pos(), start_ + (c.pointerTo - c.pressAt));
  EXPECT_EQ(QWidget::mouseGrabber(), &owner) << "moves keep coming when the pointer outruns the window";
  const QPoint further = c.pointerTo + QPoint(-30, 25);
  // Plain is returned only by the move that starts the drag; later moves return None while the
  // window still follows.
  EXPECT_EQ(moveTo(owner, drag, further), WindowDrag::Kind::None) << "the drag started once";
  EXPECT_EQ(window_.pos(), start_ + (further - c.pressAt));

  EXPECT_TRUE(release(owner, drag, further));
  EXPECT_EQ(drag.kind(), WindowDrag::Kind::None);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  moveTo(owner, drag, further + QPoint(40, 40), Qt::NoButton);
  EXPECT_EQ(window_.pos(), start_ + (further - c.pressAt)) << "moves after the release leave the window";
}

// Each press lies inside its owner, and each pointer target is at least 300 pixels away,
// horizontal and vertical distance added, which is well past the drag distance. The second case
// drags up and left, to negative window coordinates.
const DragCase kDragCases[] = {
    {"WindowItself", false, {150, 80}, {450, 300}},
    {"WindowItselfBackwards", false, {390, 240}, {120, 60}},
    {"CaptionBar", true, {110, 55}, {310, 155}},
};

// GoogleTest builds the test names from these strings, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Drags, WindowDragCases, ::testing::ValuesIn(kDragCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowDragTest, AClickAndASmallJitterMoveNothing) {
  WindowDrag drag(window_);
  // The drag starts at the distance itself, so one pixel less is the longest move that still
  // counts as a click.
  const int within = QApplication::startDragDistance() - 1;
  press(window_, drag, {150, 80});
  EXPECT_EQ(moveTo(window_, drag, {150 + within, 80}), WindowDrag::Kind::None);
  EXPECT_EQ(window_.pos(), start_);
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr) << "a click must not hold the pointer";
  EXPECT_TRUE(release(window_, drag, {150 + within, 80})) << "the click ends here";
  EXPECT_EQ(window_.pos(), start_);
  EXPECT_FALSE(release(window_, drag, {150 + within, 80})) << "nothing pressed any more";
}

TEST_F(WindowDragTest, OnlyTheLeftButtonDragsAndCancelLetsGo) {
  WindowDrag drag(window_);
  // The same button is passed as held during the move, so what prevents the drag is that the press
  // was not recorded.
  for (Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton}) {
    press(window_, drag, {150, 80}, button);
    moveTo(window_, drag, {250, 180}, button);
    EXPECT_EQ(window_.pos(), start_);
  }

  press(window_, drag, {150, 80});
  ASSERT_EQ(moveTo(window_, drag, {250, 180}), WindowDrag::Kind::Plain);
  drag.cancel();
  EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
  moveTo(window_, drag, {300, 200});
  // (100, 100) is the shift made before the cancel; the later move to (300, 200) must add nothing.
  EXPECT_EQ(window_.pos(), start_ + QPoint(100, 100)) << "a cancelled drag follows no more";
  EXPECT_FALSE(release(window_, drag, {300, 200}));
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads the platform name when the application object is built, so it has to be set before
  // that. A value already in the environment wins.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  // Widgets need a living QApplication, so it is created before the tests run and outlives them.
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
