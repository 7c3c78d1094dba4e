// The three faces of Clock on a virtual display, bare and under a window
// manager: their X shape is the skin's region and their place the one in
// save.ini, they stay off the task bar and the pager, a drag writes the new
// place, a face that ignores the mouse lets clicks through (on the bare
// display), and hovering a face leaves the clicks on other windows alone,
// even a click straight after it. Under the window manager, "总在前面" lifts a shown face
// above other windows and clearing it lets them over the face again.
// Screenshots: clock-faces-<display kind>.png.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>

#include "ClockOnDesktop.h"
#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "imaging/PictureLoader.h"
#include "imaging/SkinRegion.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"

using langyu::clock::CIniFile;
namespace saveini = langyu::clock::saveini;
using namespace langyu::e2e;

namespace {

struct Face {
  int number;
  std::string title;
};
const Face kFaces[] = {{1, "图形时钟"}, {2, "卡通图形时钟"}, {3, "卡通数字时钟"}};

int occurrences(const std::string& text, const std::string& word) {
  int n = 0;
  for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
  return n;
}

class ClockFaces : public ::testing::Test, protected ClockOnDesktop {
 protected:
  explicit ClockFaces(VirtualDisplay::Options options = {}) : ClockOnDesktop(options) {}

  // Face N shown at (x, y) pixels, the others hidden.
  void showOnly(int number, QPoint at) {
    for (const Face& face : kFaces) set(saveini::face(face.number).peak, face.number == number ? "1" : "0");
    placeFace(number, at);
  }

  QString skinPath(int number) {
    return QString::fromStdString(folder_.root().string()) + QString("/Skins/Skin%1/").arg(number) +
           saveini::read(ini_, saveini::face(number).SkinName, saveini::kFaceSkinNameCapacity);
  }

  // The face's pop-up menu from its centre; "总在前面" is its first command.
  void runStayOnTopCommand(QPoint faceCentre) {
    ASSERT_TRUE(openFaceMenu(faceCentre));
    desktop_.key("Down");
    desktop_.key("Return");
  }
};

// What means the same on a bare display and under a window manager.
class ClockFacesOnEveryDesktop : public ClockFaces, public ::testing::WithParamInterface<DisplayKind> {
 protected:
  ClockFacesOnEveryDesktop() : ClockFaces(optionsFor(GetParam())) {}
  std::string scenario(const std::string& name) const { return name + "-" + nameOf(GetParam()); }
};

TEST_P(ClockFacesOnEveryDesktop, EachFaceHasItsSkinsShapeAndStandsWhereTheFileSays) {
  const QPoint places[] = {{200, 100}, {400, 100}, {600, 100}};
  for (const Face& face : kFaces) {
    set(saveini::face(face.number).peak, "1");
    placeFace(face.number, places[face.number - 1]);
  }
  set(saveini::face(2).Alpha, "128");
  set(saveini::kFront, "1");
  startClock();

  for (const Face& face : kFaces) {
    SCOPED_TRACE(face.title);
    const auto window = waitForWindow(face.title);
    ASSERT_TRUE(window) << clock_->output();
    const auto skin = langyu::imaging::loadPicture(skinPath(face.number).toStdString());
    ASSERT_TRUE(skin);
    const QPoint at = places[face.number - 1];
    EXPECT_EQ(window->geometry, QRect(at, QSize(skin.value().width(), skin.value().height())));
    EXPECT_EQ(window->shape, langyu::imaging::BuildSkinRegion(skin.value()).toQRegion().translated(at));
    EXPECT_TRUE(window->skipTaskbar);
    EXPECT_TRUE(window->skipPager);
    EXPECT_TRUE(window->stayOnTop);
    EXPECT_FALSE(window->inputTransparent);
    if (face.number == 2) {
      ASSERT_TRUE(window->opacity);
      EXPECT_NEAR(*window->opacity, 128 / 255.0, 0.01);
    } else {
      EXPECT_FALSE(window->opacity);
    }
  }

  // The digital face fills its slots at its first tick, 900 ms after it loads.
  const QRect firstSlots(places[2] + QPoint(8, 120), QSize(32, 24));
  const QImage skin3 = QImage(skinPath(3)).convertToFormat(QImage::Format_RGB32).copy(QRect(QPoint(8, 120), QSize(32, 24)));
  EXPECT_TRUE(waitUntil([&] {
    return desktop_.screenshot(scenario("clock-faces")).copy(firstSlots).convertToFormat(QImage::Format_RGB32) != skin3;
  }));
}

// The face follows the pointer, on a bare display and under a window
// manager alike, and writes where it was left.
TEST_P(ClockFacesOnEveryDesktop, DraggingAFaceWritesItsNewPlaceInTwips) {
  showOnly(2, {200, 100});
  startClock();
  const auto before = waitForWindow("卡通图形时钟");
  ASSERT_TRUE(before) << clock_->output();
  EXPECT_TRUE(desktop_.drag({264, 164}, {464, 364}, [&] {
    const auto face = inspector_.findByTitle("卡通图形时钟");
    return face && face->geometry.topLeft() == QPoint(400, 300);
  }));
  EXPECT_TRUE(waitUntil([&] { return get(saveini::face(2).Left) == "6000" && get(saveini::face(2).Top) == "4500"; }))
      << get(saveini::face(2).Left).toStdString() << " " << get(saveini::face(2).Top).toStdString();
  const auto after = inspector_.findByTitle("卡通图形时钟");
  ASSERT_TRUE(after);
  EXPECT_EQ(after->geometry.topLeft(), QPoint(400, 300));
}

TEST_P(ClockFacesOnEveryDesktop, AFaceThatIgnoresTheMouseLetsClicksThrough) {
  showOnly(1, {200, 100});
  set(saveini::kEnabled, "0");
  RunningProgram probe(folder_, display_, E2E_PROBE, {"probe", "200", "100"});
  ASSERT_TRUE(waitForWindow("probe"));
  startClock();
  const auto face = waitForWindow("图形时钟");
  ASSERT_TRUE(face) << clock_->output();
  EXPECT_TRUE(face->inputTransparent);
  desktop_.click({264, 164});
  EXPECT_TRUE(waitUntil([&] { return probe.output().find("click 64 64") != std::string::npos; }));
  EXPECT_EQ(get(saveini::face(1).Left), "3000");
}

TEST_P(ClockFacesOnEveryDesktop, HoverMakesAFaceOpaqueAndLeavesOtherWindowsTheirClicks) {
  showOnly(1, {200, 100});
  set(saveini::face(1).Alpha, "128");
  set(saveini::kAutoAlphaValue, "1");
  set(saveini::kAutoAlphaTimer, "65535");  // no auto-transparency tick during the test
  RunningProgram probe(folder_, display_, E2E_PROBE, {"probe", "600", "100"});
  ASSERT_TRUE(waitForWindow("probe"));
  startClock();
  ASSERT_TRUE(waitForWindow("图形时钟")) << clock_->output();

  desktop_.moveTo({260, 160});
  desktop_.moveTo({264, 164});
  EXPECT_TRUE(waitUntil([&] {
    const auto face = inspector_.findByTitle("图形时钟");
    return face && face->opacity.value_or(1.0) > 0.99;
  }));
  desktop_.click({664, 164});
  EXPECT_TRUE(waitUntil([&] { return probe.output().find("click 64 64") != std::string::npos; }));
}

// Hovering a face makes it opaque; the pointer then goes straight on to
// another window and clicks, in one motion. The click is that window's, every
// time: the hover step must not hold the pointer (on X a held pointer takes
// every click on the screen until it is let go).
TEST_P(ClockFacesOnEveryDesktop, AClickStraightAfterHoveringAFaceReachesTheWindowUnderThePointer) {
  for (const Face& face : kFaces) set(saveini::face(face.number).peak, "1");  // at their delivered places
  set(saveini::face(1).Alpha, "128");
  set(saveini::kAutoAlphaValue, "1");
  set(saveini::kAutoAlphaTimer, "65535");  // no auto-transparency tick during the test
  RunningProgram probe(folder_, display_, E2E_PROBE, {"probe", "925", "408"});
  ASSERT_TRUE(waitForWindow("probe"));
  startClock();
  for (const Face& face : kFaces) ASSERT_TRUE(waitForWindow(face.title)) << face.title << clock_->output();
  const auto analog = inspector_.findByTitle("图形时钟");
  ASSERT_TRUE(analog->geometry.contains(QPoint(1175, 100)) && analog->geometry.contains(QPoint(1176, 102)));

  for (int attempt = 1; attempt <= 3; ++attempt) {
    SCOPED_TRACE(attempt);
    desktop_.xdotool({"mousemove", "1175", "100", "mousemove", "1176", "102", "mousemove", "989", "472", "click", "1"});
    EXPECT_TRUE(waitUntil([&] { return occurrences(probe.output(), "click 64 64") == attempt; })) << probe.output();
  }
  const auto face = inspector_.findByTitle("图形时钟");
  ASSERT_TRUE(face);
  EXPECT_GT(face->opacity.value_or(1.0), 0.99);  // the hover did happen
}

INSTANTIATE_TEST_SUITE_P(Displays, ClockFacesOnEveryDesktop, kEveryDisplayKind, displayKindName);

// Stacking layers exist only where a window manager keeps them.
class ClockFacesUnderAWindowManager : public ClockFaces, public ::testing::WithParamInterface<DisplayKind> {
 protected:
  ClockFacesUnderAWindowManager() : ClockFaces(optionsFor(GetParam())) {}
};

TEST_P(ClockFacesUnderAWindowManager, StayOnTopKeepsAShownFaceAboveOtherWindowsAndClearingItLetsThemOver) {
  showOnly(1, {200, 100});
  set(saveini::kFront, "0");
  // An ordinary window over the face's lower right; clicking it raises it.
  RunningProgram probe(folder_, display_, E2E_PROBE, {"probe", "300", "180", "normal"});
  ASSERT_TRUE(waitForWindow("probe"));
  startClock();
  const auto face = waitForWindow("图形时钟");
  ASSERT_TRUE(face) << clock_->output();
  const unsigned long ordinary = inspector_.findByTitle("probe")->id;
  const QPoint faceCentre(264, 164);
  int clicks = 0;
  // The window manager raises a clicked window before the window gets the click.
  const auto raiseTheOrdinaryWindow = [&] {
    desktop_.click({420, 300});
    ++clicks;
    return waitUntil([&] { return occurrences(probe.output(), "click ") >= clicks; });
  };
  ASSERT_TRUE(raiseTheOrdinaryWindow());
  ASSERT_TRUE(waitUntil([&] { return inspector_.isAbove(ordinary, face->id); }));
  EXPECT_FALSE(inspector_.findByTitle("图形时钟")->stayOnTop);

  runStayOnTopCommand(faceCentre);
  EXPECT_TRUE(waitUntil([&] {
    const auto now = inspector_.findByTitle("图形时钟");
    return now && now->stayOnTop && inspector_.isAbove(face->id, ordinary);
  })) << clock_->output();
  EXPECT_TRUE(waitUntil([&] { return get(saveini::kFront) == "1"; }));
  ASSERT_TRUE(raiseTheOrdinaryWindow());
  EXPECT_TRUE(inspector_.isAbove(face->id, ordinary));
  desktop_.screenshot("clock-face-stays-on-top-" + nameOf(GetParam()));

  runStayOnTopCommand(faceCentre);
  EXPECT_TRUE(waitUntil([&] { return !inspector_.findByTitle("图形时钟")->stayOnTop; })) << clock_->output();
  EXPECT_TRUE(waitUntil([&] { return get(saveini::kFront) == "0"; }));
  ASSERT_TRUE(raiseTheOrdinaryWindow());
  EXPECT_TRUE(waitUntil([&] { return inspector_.isAbove(ordinary, face->id); }));
  const auto last = inspector_.findByTitle("图形时钟");
  EXPECT_EQ(last->geometry.topLeft(), QPoint(200, 100));  // neither moved nor sized
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, ClockFacesUnderAWindowManager, kEveryWindowManager, displayKindName);

}  // namespace
