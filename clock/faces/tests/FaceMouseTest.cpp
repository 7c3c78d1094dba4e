// Dragging, the pop-up menu, the double-click action and the hover step of
// auto-transparency, with mouse events as the window system delivers them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>

#include <memory>

#include "faces/FaceWindow.h"
#include "faces/tests/FaceTestFolder.h"

using namespace langyu::faces::testing;

namespace {

class FaceMouse : public ::testing::Test {
 protected:
  // Face `number` loaded from the folder as it is now, and shown.
  FaceWindow& showFace(int number = 1) {
    face_ = createFace(number, host_, folder_.root(), time_);
    EXPECT_TRUE(face_->load());
    face_->show();
    return *face_;
  }

  void send(QEvent::Type type, QPoint local, Qt::MouseButton button = Qt::NoButton,
            Qt::MouseButtons buttons = Qt::NoButton, std::optional<QPoint> global = {}) {
    QMouseEvent event(type, QPointF(local), QPointF(global.value_or(face_->mapToGlobal(local))), button, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(face_.get(), &event);
  }
  void press(QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    send(QEvent::MouseButtonPress, local, button, button);
  }
  void release(QPoint local, Qt::MouseButton button = Qt::LeftButton) {
    send(QEvent::MouseButtonRelease, local, button, Qt::NoButton);
  }
  void hover(QPoint local) { send(QEvent::MouseMove, local); }
  void doubleClick(QPoint local) {
    press(local);
    release(local);
    send(QEvent::MouseButtonDblClick, local, Qt::LeftButton, Qt::LeftButton);
    release(local);
  }
  // Press at `local`, move the pointer by `delta` on the screen, release there.
  void drag(QPoint local, QPoint delta) {
    const QPoint start = face_->mapToGlobal(local);
    press(local);
    for (int step = 1; step <= 4; ++step) {
      const QPoint global = start + delta * step / 4;
      send(QEvent::MouseMove, face_->mapFromGlobal(global), Qt::NoButton, Qt::LeftButton, global);
    }
    send(QEvent::MouseButtonRelease, face_->mapFromGlobal(start + delta), Qt::LeftButton, Qt::NoButton,
         start + delta);
  }

  bool grabsPointer() const { return QWidget::mouseGrabber() == face_.get(); }

  FaceTestFolder folder_;
  FakeHost host_;
  FixedTime time_{QTime(10, 8, 30)};
  std::unique_ptr<FaceWindow> face_;
};

TEST_F(FaceMouse, DragMovesTheFaceAndWritesItsPositionInTwips) {
  struct Case {
    int face;
    QPoint delta;
    const char* left;
    const char* top;
  };
  const Case cases[] = {
      {1, {50, 30}, "2250", "3450"},
      {2, {-120, -250}, "-300", "-750"},
      {3, {0, 0}, "1500", "3000"},  // a click without movement writes the unchanged place
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.face);
    const QString section = QString("Skin%1").arg(c.face);
    folder_.set(section, "Left", "1500.0");  // read as 100 pixels, written back as whole twips
    FaceWindow& face = showFace(c.face);
    drag({40, 50}, c.delta);
    EXPECT_EQ(face.pos(), QPoint(100, 200) + c.delta);
    EXPECT_EQ(folder_.get(section, "Left").toStdString(), c.left);
    EXPECT_EQ(folder_.get(section, "Top").toStdString(), c.top);
    EXPECT_FALSE(grabsPointer());
  }
}

TEST_F(FaceMouse, RightButtonPopsUpTheMenuAtThePointer) {
  FaceWindow& face = showFace(3);
  press({30, 40}, Qt::RightButton);
  EXPECT_EQ(host_.menus, std::vector<QPoint>{face.mapToGlobal(QPoint(30, 40))});
  EXPECT_EQ(folder_.get("Skin3", "Left"), "1500");
}

TEST_F(FaceMouse, DoubleClickRunsTheActionStoredAtThatMoment) {
  showFace(2);
  folder_.set("Settings", "DblClick", "5");
  doubleClick({64, 64});
  folder_.set("Settings", "DblClick", "9");
  doubleClick({64, 64});
  folder_.set("Settings", "DblClick", "13");
  doubleClick({64, 64});
  EXPECT_EQ(host_.actions, (std::vector<int>{5, 9}));
}

TEST_F(FaceMouse, AFaceThatIgnoresTheMouseDoesNothingUntilEnabledAgain) {
  folder_.set("Settings", "Enabled", "0");
  folder_.set("Settings", "DblClick", "1");
  folder_.set("Settings", "autoAlphaValue", "1");
  FaceWindow& face = showFace(1);
  face.setAlpha(100);
  drag({64, 64}, {30, 30});
  press({64, 64}, Qt::RightButton);
  doubleClick({64, 64});
  hover({64, 64});
  EXPECT_EQ(face.pos(), QPoint(100, 200));
  EXPECT_TRUE(host_.menus.empty());
  EXPECT_TRUE(host_.actions.empty());
  EXPECT_NEAR(face.windowOpacity(), 100 / 255.0, 1e-6);
  EXPECT_FALSE(grabsPointer());

  face.setMouseInputEnabled(true);
  press({64, 64}, Qt::RightButton);
  EXPECT_EQ(host_.menus.size(), 1u);
}

TEST_F(FaceMouse, HoverStepMakesTheFaceOpaqueAndLeavesThePointerFree) {
  struct Case {
    const char* autoAlphaValue;  // nullptr: key missing
    QPoint at;
    bool opaque;
  };
  const Case cases[] = {
      {"1", {64, 64}, true},  {"1", {129, 129}, true},  // the right and bottom edges count as inside
      {"1", {0, 0}, true},    {"1", {130, 64}, false},   {"1", {64, -1}, false},
      {"0", {64, 64}, false}, {"abc", {64, 64}, false}, {nullptr, {64, 64}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.autoAlphaValue ? c.autoAlphaValue : "missing") << " at " << c.at.x()
                                    << "," << c.at.y());
    if (c.autoAlphaValue) {
      folder_.set("Settings", "autoAlphaValue", c.autoAlphaValue);
    } else {
      folder_.remove("Settings", "autoAlphaValue");
    }
    FaceWindow& face = showFace(1);
    face.setAlpha(100);
    hover(c.at);
    EXPECT_NEAR(face.windowOpacity(), c.opaque ? 1.0 : 100 / 255.0, 1e-6);
    EXPECT_FALSE(grabsPointer());  // a held pointer would take the clicks meant for other windows
    face_.reset();
  }
}

TEST_F(FaceMouse, HoverStepReadsTheSettingAtEveryMove) {
  FaceWindow& face = showFace(2);
  face.setAlpha(40);
  hover({64, 64});
  EXPECT_NEAR(face.windowOpacity(), 40 / 255.0, 1e-6);
  folder_.set("Settings", "autoAlphaValue", "1");
  hover({65, 64});
  EXPECT_DOUBLE_EQ(face.windowOpacity(), 1.0);
}

// A held pointer would take every click on the screen: the hover step never
// holds it, and a press that is not on the face is not the face's.
TEST_F(FaceMouse, HoverLeavesClicksOutsideTheFaceAlone) {
  folder_.set("Settings", "autoAlphaValue", "1");
  FaceWindow& face = showFace(1);
  face.setAlpha(100);
  hover({64, 64});
  EXPECT_FALSE(grabsPointer());
  hover({300, 64});
  EXPECT_FALSE(grabsPointer());
  EXPECT_DOUBLE_EQ(face.windowOpacity(), 1.0);  // until the next auto-transparency tick

  hover({64, 64});
  press({2, 2});  // a cut-out corner: the desktop's, not the face's
  release({2, 2});
  press({200, 10}, Qt::RightButton);
  EXPECT_FALSE(grabsPointer());
  EXPECT_TRUE(host_.menus.empty());
  EXPECT_EQ(face.pos(), QPoint(100, 200));
  EXPECT_EQ(folder_.get("Skin1", "Left"), "1500");  // no drag began, nothing written
}

}  // namespace
