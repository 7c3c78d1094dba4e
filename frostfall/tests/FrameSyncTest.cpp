// The frame's sync on a private X server: when the message has come back,
// the picture sent before it is on screen, and the events that came with it
// are still there for the saver screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "platform/x11/XSaverScreen.h"
#include "platform/x11/XShmSurface.h"
#include "shell/FrameSync.h"
#include "testsupport/MissingTool.h"
#include "testsupport/VirtualDisplay.h"

// After the suite's headers: Xlib defines macros that Qt's headers use as names.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace langyu::frostfall {
namespace {

using langyu::testing::VirtualDisplay;

class FrameSyncTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::serverInstalled()) LANGYU_MISSING_TOOL("Xvfb is not installed");
    server_.emplace(VirtualDisplay::Options{.width = 320, .height = 240});
    observer_ = XOpenDisplay(server_->name().c_str());
    ASSERT_NE(observer_, nullptr);
    screen_ = platform::XSaverScreen::connect(server_->name().c_str());
    ASSERT_NE(screen_, nullptr);
    ASSERT_TRUE(screen_->open(platform::XSaverScreen::Placement::FullScreen, 0, "FrameSyncTest"));
    surface_ = platform::XShmSurface::create(screen_->display(), screen_->window());
    ASSERT_NE(surface_, nullptr);
    screen_->takeEvents();  // what mapping the window brought
  }
  void TearDown() override {
    surface_.reset();
    screen_.reset();
    if (observer_) XCloseDisplay(observer_);
  }

  void fill(std::uint32_t colour) {
    for (int y = 0; y < surface_->height(); ++y) {
      std::uint32_t* row = surface_->pixels() + y * surface_->stride();
      std::fill(row, row + surface_->width(), colour);
    }
  }

  // The pixel on screen as another client reads it, 0xRRGGBB.
  unsigned long onScreen(int x, int y) {
    XImage* image = XGetImage(observer_, DefaultRootWindow(observer_), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0xDEAD;
    if (image) XDestroyImage(image);
    return pixel;
  }

  std::optional<VirtualDisplay> server_;
  Display* observer_ = nullptr;
  std::unique_ptr<platform::XSaverScreen> screen_;
  std::unique_ptr<platform::XShmSurface> surface_;
};

TEST_F(FrameSyncTest, WhenTheMessageIsBackThePictureIsOnScreen) {
  FrameSync sync(screen_->display());
  fill(0xFFFF0000u);
  surface_->presentAll();
  sync.sent();
  sync.waitUntilShown();
  EXPECT_EQ(onScreen(0, 0), 0xFF0000u);
  EXPECT_EQ(onScreen(319, 239), 0xFF0000u);

  for (int frame = 0; frame < 50; ++frame) {  // the image is drawn again at once, as a saver's frame does
    const std::uint32_t colour = frame % 2 ? 0xFF00FF00u : 0xFF0000FFu;
    fill(colour);
    const platform::ScreenRect changed[] = {{10, 10, 20, 20}};
    surface_->present(changed);
    sync.sent();
    sync.waitUntilShown();
    EXPECT_EQ(onScreen(20, 20), colour & 0xFFFFFF) << frame;
    EXPECT_EQ(onScreen(40, 40), 0xFF0000u) << frame;
  }
}

TEST_F(FrameSyncTest, TheEventsAroundTheMessageStayForTheSaverScreen) {
  screen_->setInputCloses(true);
  FrameSync sync(screen_->display());
  XEvent key{};
  key.xkey.type = KeyPress;
  key.xkey.window = screen_->window();
  key.xkey.root = DefaultRootWindow(observer_);
  key.xkey.same_screen = True;

  XSendEvent(observer_, screen_->window(), False, KeyPressMask, &key);  // before the message
  XSync(observer_, False);
  surface_->presentAll();
  sync.sent();
  sync.sent();  // two outstanding: both are taken
  sync.waitUntilShown();
  EXPECT_TRUE(screen_->takeEvents().closeRequested);
  EXPECT_EQ(XPending(screen_->display()), 0);

  surface_->presentAll();
  sync.sent();
  XSendEvent(observer_, screen_->window(), False, KeyPressMask, &key);  // perhaps after it
  XSync(observer_, False);
  sync.waitUntilShown();
  sync.waitUntilShown();  // nothing outstanding: returns at once
  XSync(screen_->display(), False);
  EXPECT_TRUE(screen_->takeEvents().closeRequested);
}

}  // namespace
}  // namespace langyu::frostfall
