// OFF on a 1024 x 768 virtual display: where it opens (bare and under a
// window manager), that it stays above other windows and off the task bar,
// what the pointer lights, what each icon asks of the session, how the cancel
// button ends it, and the credit banner behind the logo. Screenshots: off-*.png.
#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>
#include <thread>

#include "harness/Desktop.h"
#include "harness/DisplayKind.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"

// Xlib after Qt: its macros (Bool, Status) break Qt headers.
#include <X11/Xlib.h>

using namespace langyu::e2e;
using namespace std::chrono_literals;

namespace {

const std::string kTitle = "关闭系统";
const QRect kWindow(356, 284, 313, 200);  // centred on 1024 x 768, 355.5 rounded to the even 356

// Places of the controls inside the window.
const QRect kLogOffIcon(56, 80, 32, 32);
const QRect kShutDownIcon(136, 80, 32, 32);
const QRect kRestartIcon(216, 80, 32, 32);
const QRect kCancelButton(240, 168, 57, 17);
const QRect kBanner(8, 160, 199, 31);
const QRect kLogo(256, 0, 49, 41);

QPoint onScreen(const QRect& control) { return kWindow.topLeft() + control.center(); }

// Quick clicks on one spot make double clicks, which count once; clicks that
// take turns between two spots far enough apart stay single clicks.
QPoint logoSpot(int click) { return onScreen(kLogo) + QPoint(click % 2 == 0 ? -12 : 12, 0); }

QImage part(const QImage& screen, const QRect& control) {
  return screen.copy(control.translated(kWindow.topLeft())).convertToFormat(QImage::Format_RGB32);
}

class OffTest : public ::testing::Test {
 protected:
  explicit OffTest(DisplayKind kind = DisplayKind::Bare)
      : display_(optionsFor(kind, {.width = 1024, .height = 768})) {}

  void SetUp() override {
    ASSERT_TRUE(waitUntil([&] {
      const auto window = inspector_.findByTitle(kTitle);
      return window && window->mapped;
    })) << off_.output();
    // Wait for the first full paint on screen: a compositing window manager
    // (mutter) may show the desktop, or black, where the window is mapped
    // until it has composited the window's first frame.
    ASSERT_TRUE(waitUntil([&] {
      const QImage screen = shot("off-opened");
      return screen.pixel(kWindow.topLeft()) != qRgb(0, 0, 0) && part(screen, kCancelButton) == picture("cancel.bmp");
    }));
  }

  QImage shot(const std::string& scenario) const { return desktop_.screenshot(scenario); }

  QImage picture(const std::string& name) const {
    return QImage(QString::fromStdString(folder_.file("offdata/" + name).string())).convertToFormat(QImage::Format_RGB32);
  }

  // Moves the pointer and waits until the control shows `expected`.
  bool pointAndSee(const QRect& control, const QImage& expected, const std::string& scenario) {
    desktop_.moveTo(onScreen(control));
    return waitUntil([&] { return part(shot(scenario), control) == expected; }, 5s);
  }

  std::vector<std::string> sessionRequests() const {
    std::vector<std::string> requests;
    for (const std::string& line : ProgramFolder::lines(folder_.sessionLog())) {
      requests.push_back(line.size() > 20 ? line.substr(20) : line);  // after "YYYY-MM-DD HH:MM:SS "
    }
    return requests;
  }

  // Gives the keyboard focus to a window, as switching to it would.
  void focus(unsigned long window) const {
    XSetInputFocus(display_.connection(), window, RevertToParent, CurrentTime);
    XSync(display_.connection(), False);
  }

  VirtualDisplay display_;
  ProgramFolder folder_;
  RunningProgram off_{folder_, display_, "OFF"};
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
};

// What means the same on a bare display and under a window manager.
class OffOnEveryDesktop : public OffTest, public ::testing::WithParamInterface<DisplayKind> {
 protected:
  OffOnEveryDesktop() : OffTest(GetParam()) {}
};

TEST_P(OffOnEveryDesktop, OpensCentredOnTopWithTheNormalPictures) {
  const auto window = inspector_.findByTitle(kTitle);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->geometry, kWindow);
  EXPECT_EQ(window->frameGeometry, kWindow);  // no frame
  EXPECT_TRUE(window->stayOnTop);
  EXPECT_TRUE(window->skipTaskbar);
  EXPECT_TRUE(window->skipPager);
  EXPECT_EQ(window->pid, off_.pid());
  const QImage screen = shot("off-normal-" + nameOf(GetParam()));
  EXPECT_EQ(part(screen, kLogOffIcon), picture("logoff.bmp"));
  EXPECT_EQ(part(screen, kShutDownIcon), picture("shutdown.bmp"));
  EXPECT_EQ(part(screen, kRestartIcon), picture("restart.bmp"));
  EXPECT_EQ(part(screen, kCancelButton), picture("cancel.bmp"));
}

INSTANTIATE_TEST_SUITE_P(Displays, OffOnEveryDesktop, kEveryDisplayKind, displayKindName);

// Stacking layers exist only where a window manager keeps them.
class OffUnderAWindowManager : public OffTest, public ::testing::WithParamInterface<DisplayKind> {
 protected:
  OffUnderAWindowManager() : OffTest(GetParam()) {}
};

TEST_P(OffUnderAWindowManager, StaysAboveAnOrdinaryWindowRaisedOverIt) {
  // An ordinary window under OFF's left part; a click on its uncovered part raises it.
  RunningProgram other(folder_, display_, E2E_PROBE, {"other", "300", "250", "normal"});
  const std::optional<WindowInfo> otherWindow = inspector_.waitUntilPlaced("other");
  ASSERT_TRUE(otherWindow);
  ASSERT_LT(otherWindow->geometry.left() + 10, kWindow.left());
  // The window manager raises a clicked window before the window gets the click.
  ASSERT_TRUE(desktop_.clickUntil({otherWindow->geometry.left() + 10, otherWindow->geometry.center().y()},
                                  [&] { return other.output().find("click ") != std::string::npos; }));
  const auto off = inspector_.findByTitle(kTitle);
  ASSERT_TRUE(off);
  EXPECT_TRUE(inspector_.isAbove(off->id, otherWindow->id));
  EXPECT_TRUE(off->stayOnTop);
  EXPECT_TRUE(off->skipTaskbar);
  EXPECT_TRUE(off->skipPager);
  shot("off-above-other-window-" + nameOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(WindowManagers, OffUnderAWindowManager, kEveryWindowManager, displayKindName);

TEST_F(OffTest, PointerLightsEachIconAndTheCancelButton) {
  ASSERT_TRUE(pointAndSee(kLogOffIcon, picture("logoff-lit.bmp"), "off-lit-logoff"));
  ASSERT_TRUE(pointAndSee(kShutDownIcon, picture("shutdown-lit.bmp"), "off-lit-shutdown"));
  EXPECT_EQ(part(shot("off-lit-shutdown"), kLogOffIcon), picture("logoff.bmp"));  // straight across: only one lit
  ASSERT_TRUE(pointAndSee(kRestartIcon, picture("restart-lit.bmp"), "off-lit-restart"));
  ASSERT_TRUE(pointAndSee(kCancelButton, picture("cancel-lit.bmp"), "off-lit-cancel"));
  EXPECT_EQ(part(shot("off-lit-cancel"), kRestartIcon), picture("restart-lit.bmp"));  // the cancel clears no icon
  // Over the background everything goes back to normal.
  desktop_.moveTo(kWindow.topLeft() + QPoint(20, 60));
  EXPECT_TRUE(waitUntil([&] {
    const QImage screen = shot("off-cleared");
    return part(screen, kCancelButton) == picture("cancel.bmp") && part(screen, kRestartIcon) == picture("restart.bmp");
  }, 5s));
}

TEST_F(OffTest, IconsSendTheirRequestsInOrderAndTheWindowStays) {
  ASSERT_TRUE(pointAndSee(kShutDownIcon, picture("shutdown-lit.bmp"), "off-click-shutdown"));
  desktop_.click(onScreen(kShutDownIcon));
  const std::vector<std::string> shutDown{"shutdown", "privilege granted", "poweroff"};
  ASSERT_TRUE(waitUntil([&] { return sessionRequests().size() >= 3; })) << off_.output();
  EXPECT_EQ(sessionRequests(), shutDown);

  ASSERT_TRUE(pointAndSee(kRestartIcon, picture("restart-lit.bmp"), "off-click-restart"));
  desktop_.click(onScreen(kRestartIcon));
  ASSERT_TRUE(waitUntil([&] { return sessionRequests().size() >= 5; }));
  ASSERT_TRUE(pointAndSee(kLogOffIcon, picture("logoff-lit.bmp"), "off-click-logoff"));
  desktop_.click(onScreen(kLogOffIcon));
  ASSERT_TRUE(waitUntil([&] { return sessionRequests().size() >= 6; }));
  std::vector<std::string> all = shutDown;
  all.insert(all.end(), {"privilege granted", "reboot", "logoff-force"});
  EXPECT_EQ(sessionRequests(), all);
  EXPECT_TRUE(off_.running());
}

// The second press of a double click sends nothing. The restart click after
// it is handled after it, so once restart's lines are there, nothing more of
// the double click can come.
TEST_F(OffTest, ADoubleClickOnALitIconSendsOneSequence) {
  ASSERT_TRUE(pointAndSee(kShutDownIcon, picture("shutdown-lit.bmp"), "off-double-click"));
  desktop_.doubleClick(onScreen(kShutDownIcon));
  ASSERT_TRUE(pointAndSee(kRestartIcon, picture("restart-lit.bmp"), "off-double-click-then-restart"));
  desktop_.click(onScreen(kRestartIcon));
  const auto hasReboot = [&] {
    const auto requests = sessionRequests();
    return std::find(requests.begin(), requests.end(), "reboot") != requests.end();
  };
  ASSERT_TRUE(waitUntil(hasReboot)) << off_.output();
  EXPECT_EQ(sessionRequests(),
            (std::vector<std::string>{"shutdown", "privilege granted", "poweroff", "privilege granted", "reboot"}));
}

TEST_F(OffTest, ReleaseAfterAPressOnTheLitCancelButtonEndsTheProgram) {
  ASSERT_TRUE(pointAndSee(kCancelButton, picture("cancel-lit.bmp"), "off-lit-cancel"));
  desktop_.press(onScreen(kCancelButton));
  desktop_.moveTo({100, 100});  // far outside the window
  // A press shows nothing: a short bounded settle in which it must not end.
  EXPECT_FALSE(off_.waitForExit(300ms));
  desktop_.release();
  ASSERT_TRUE(off_.waitForExit(10s));
  EXPECT_FALSE(off_.crashed());
  EXPECT_EQ(off_.exitCode(), 0);
  EXPECT_TRUE(sessionRequests().empty());
}

// The count of logo clicks starts again whenever the window is activated.
TEST_F(OffTest, EighteenthLogoClickSinceActivationShowsTheBanner) {
  RunningProgram other(folder_, display_, E2E_PROBE, {"other", "10", "10"});
  std::optional<WindowInfo> otherWindow;
  ASSERT_TRUE(waitUntil([&] {
    otherWindow = inspector_.findByTitle("other");
    return otherWindow && otherWindow->mapped;
  }));
  const unsigned long offWindow = inspector_.findByTitle(kTitle)->id;
  const QImage before = part(shot("off-banner-before"), kBanner);

  focus(offWindow);
  for (int i = 0; i < 17; ++i) desktop_.click(logoSpot(i));
  focus(otherWindow->id);
  // Qt deactivates a window only when no focus came back within 400 ms; the
  // deactivation shows nowhere, so give it that time.
  std::this_thread::sleep_for(1s);
  focus(offWindow);
  for (int i = 0; i < 17; ++i) desktop_.click(logoSpot(i));
  // Events are handled in order: once the icon is lit, so are the clicks.
  ASSERT_TRUE(pointAndSee(kLogOffIcon, picture("logoff-lit.bmp"), "off-banner-17"));
  EXPECT_EQ(part(shot("off-banner-17"), kBanner), before);

  desktop_.click(logoSpot(17));
  ASSERT_TRUE(waitUntil([&] { return part(shot("off-banner"), kBanner) != before; }, 5s));
  // The banner is warm gold where the band behind it is blue.
  const QRgb gold = part(shot("off-banner"), kBanner).pixel(4, 15);
  EXPECT_GT(qRed(gold), qBlue(gold) + 60);
}

}  // namespace
