// The screen saver's X window and shared-memory surface on a private X server:
// what reaches the screen is exactly the rectangles presented.
#include <gtest/gtest.h>

#include <QImage>

// After Qt: Xlib defines macros that Qt's headers use as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <optional>

#include "platform/x11/XSaverScreen.h"
#include "platform/x11/XShmSurface.h"
#include "testsupport/MissingTool.h"
#include "testsupport/VirtualDisplay.h"
#include "testsupport/Wait.h"

namespace langyu::platform {
namespace {

using langyu::testing::VirtualDisplay;

class XSaverScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::serverInstalled()) LANGYU_MISSING_TOOL("Xvfb is not installed");
    server_.emplace(VirtualDisplay::Options{.width = 640, .height = 480});
    observer_ = XOpenDisplay(server_->name().c_str());
    ASSERT_NE(observer_, nullptr);
    screen_ = XSaverScreen::connect(server_->name().c_str());
    ASSERT_NE(screen_, nullptr);
  }
  void TearDown() override {
    screen_.reset();
    if (observer_) XCloseDisplay(observer_);
  }

  // The pixel on screen as another client reads it, 0xRRGGBB.
  unsigned long onScreen(int x, int y) {
    XSync(observer_, False);
    XImage* image = XGetImage(observer_, DefaultRootWindow(observer_), x, y, 1, 1, AllPlanes, ZPixmap);
    const unsigned long pixel = image ? XGetPixel(image, 0, 0) & 0xFFFFFF : 0xDEAD;
    if (image) XDestroyImage(image);
    return pixel;
  }

  Window hostWindow(int w, int h, unsigned long background) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = background;
    attributes.override_redirect = True;
    const Window window = XCreateWindow(observer_, DefaultRootWindow(observer_), 50, 40, static_cast<unsigned>(w),
                                        static_cast<unsigned>(h), 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWBackPixel | CWOverrideRedirect, &attributes);
    XMapRaised(observer_, window);
    XSync(observer_, False);
    return window;
  }

  void fill(XShmSurface& surface, std::uint32_t colour) {
    for (int y = 0; y < surface.height(); ++y) {
      std::fill(surface.pixels() + y * surface.stride(), surface.pixels() + y * surface.stride() + surface.width(),
                colour);
    }
  }

  std::optional<VirtualDisplay> server_;
  Display* observer_ = nullptr;
  std::unique_ptr<XSaverScreen> screen_;
};

TEST_F(XSaverScreenTest, CapturesTheWholeDesktopAsItIs) {
  hostWindow(100, 80, 0x336699);
  const QImage desktop = screen_->captureDesktop();
  ASSERT_EQ(desktop.size(), QSize(640, 480));
  EXPECT_EQ(desktop.pixel(60, 50), qRgb(0x33, 0x66, 0x99));
  EXPECT_EQ(screen_->desktopRect(), (ScreenRect{0, 0, 640, 480}));
}

// The screen-saver daemon blanks the screen with its window and names on it
// the picture of the desktop it took before; a saver inside that window takes
// the picture, not the blank screen.
TEST_F(XSaverScreenTest, InsideTheDaemonsWindowCapturesTheDaemonsPictureOfTheDesktop) {
  const Window daemon = hostWindow(640, 480, 0x000000);
  XMoveWindow(observer_, daemon, 0, 0);
  const int depth = DefaultDepth(observer_, DefaultScreen(observer_));
  const Pixmap picture = XCreatePixmap(observer_, daemon, 640, 480, static_cast<unsigned>(depth));
  GC gc = XCreateGC(observer_, picture, 0, nullptr);
  XSetForeground(observer_, gc, 0x996633);
  XFillRectangle(observer_, picture, gc, 0, 0, 640, 480);
  XFreeGC(observer_, gc);
  XSync(observer_, False);
  EXPECT_EQ(screen_->captureDesktop(daemon).pixel(300, 200), qRgb(0, 0, 0));  // no picture named yet

  const unsigned long id = picture;
  XChangeProperty(observer_, daemon, XInternAtom(observer_, "_SCREENSAVER_SCREENSHOT", False), XA_PIXMAP, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(&id), 1);
  XSync(observer_, False);
  const QImage desktop = screen_->captureDesktop(daemon);
  ASSERT_EQ(desktop.size(), QSize(640, 480));
  EXPECT_EQ(desktop.pixel(300, 200), qRgb(0x99, 0x66, 0x33));
  EXPECT_EQ(screen_->captureDesktop().pixel(300, 200), qRgb(0, 0, 0));  // the screen itself

  // A picture that is gone: the screen as it is.
  XFreePixmap(observer_, picture);
  XSync(observer_, False);
  EXPECT_EQ(screen_->captureDesktop(daemon).pixel(300, 200), qRgb(0, 0, 0));
}

TEST_F(XSaverScreenTest, OnlyThePresentedRectanglesReachTheScreen) {
  ASSERT_TRUE(screen_->open(XSaverScreen::Placement::FullScreen, 0, "SaverTest"));
  EXPECT_EQ(screen_->width(), 640);
  auto surface = XShmSurface::create(screen_->display(), screen_->window());
  ASSERT_NE(surface, nullptr);
  EXPECT_TRUE(surface->sharedMemory());
  fill(*surface, 0xFFFF0000u);
  surface->presentAll();
  surface->waitUntilShown();
  EXPECT_EQ(onScreen(0, 0), 0xFF0000u);
  EXPECT_EQ(onScreen(639, 479), 0xFF0000u);

  fill(*surface, 0xFF0000FFu);
  const ScreenRect changed[] = {{10, 10, 20, 20}, {600, 400, 100, 100}};  // the second runs off the image
  surface->present(changed);
  surface->waitUntilShown();
  EXPECT_EQ(onScreen(10, 10), 0x0000FFu);
  EXPECT_EQ(onScreen(29, 29), 0x0000FFu);
  EXPECT_EQ(onScreen(30, 29), 0xFF0000u);
  EXPECT_EQ(onScreen(9, 10), 0xFF0000u);
  EXPECT_EQ(onScreen(639, 479), 0x0000FFu);
  EXPECT_EQ(onScreen(599, 479), 0xFF0000u);
}

TEST_F(XSaverScreenTest, AnotherSaverOfTheSameNameIsFoundAndRaised) {
  ASSERT_TRUE(screen_->open(XSaverScreen::Placement::FullScreen, 0, "SaverTest"));
  auto second = XSaverScreen::connect(server_->name().c_str());
  EXPECT_TRUE(second->raiseExisting("SaverTest"));
  EXPECT_FALSE(second->raiseExisting("OtherSaver"));
}

TEST_F(XSaverScreenTest, APreviewFillsItsHostFollowsItsSizeAndEndsWithIt) {
  const Window host = hostWindow(160, 120, 0x000000);
  ASSERT_TRUE(screen_->open(XSaverScreen::Placement::InsideHost, host, "SaverTest"));
  EXPECT_EQ(screen_->width(), 160);
  EXPECT_EQ(screen_->height(), 120);
  auto surface = XShmSurface::create(screen_->display(), screen_->window());
  ASSERT_NE(surface, nullptr);
  fill(*surface, 0xFF00FF00u);
  surface->presentAll();
  surface->waitUntilShown();
  EXPECT_EQ(onScreen(50 + 159, 40 + 119), 0x00FF00u);

  XResizeWindow(observer_, host, 200, 100);
  XSync(observer_, False);
  EXPECT_TRUE(langyu::testing::waitUntil([&] { return screen_->takeEvents().resized; }));
  EXPECT_EQ(screen_->width(), 200);

  XDestroyWindow(observer_, host);
  XSync(observer_, False);
  EXPECT_TRUE(langyu::testing::waitUntil([&] { return screen_->takeEvents().gone; }));
}

TEST_F(XSaverScreenTest, AMissingHostIsRefused) {
  EXPECT_FALSE(screen_->open(XSaverScreen::Placement::IntoHost, 0x3fffff0, "SaverTest"));
  EXPECT_FALSE(screen_->open(XSaverScreen::Placement::InsideHost, 0, "SaverTest"));
}

}  // namespace
}  // namespace langyu::platform
