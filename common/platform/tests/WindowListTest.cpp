/*
 * Creates windows with Xlib on a private X server and compares them with what listScreenWindows
 * reports: rectangles, stacking order, children, titles, types and state. The fixture gives each
 * of its tests a server and a connection, and its helpers make windows and set properties. The
 * tests write the properties of a window manager themselves. Changes have to reach the server
 * before they are looked at, so scan syncs first, and the capture test does the same before it
 * starts a child process.
 */
#include <gtest/gtest.h>

#include <QImage>

// After Qt: Xlib defines macros (None, Bool, KeyPress…) that Qt's headers use as names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <optional>

#include "ChildProcess.h"
#include "platform/x11/WindowList.h"
#include "testsupport/MissingTool.h"
#include "testsupport/TempDir.h"
#include "testsupport/VirtualDisplay.h"

namespace langyu::platform {
namespace {

using langyu::testing::VirtualDisplay;

constexpr auto kDeadline = std::chrono::seconds(20);

// A private X server and a connection to it, for windows made with Xlib.
class WindowListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!VirtualDisplay::serverInstalled()) LANGYU_MISSING_TOOL("Xvfb is not installed");
    server_.emplace(VirtualDisplay::Options{.width = 1024, .height = 768});
    display_ = XOpenDisplay(server_->name().c_str());
    ASSERT_NE(display_, nullptr);
    root_ = DefaultRootWindow(display_);
  }
  // Runs before the fixture's members are destroyed, so the connection closes while its server is
  // still there. The pointer is null if SetUp ended before opening it.
  void TearDown() override {
    if (display_) XCloseDisplay(display_);
  }

  // The border width is 0, so position and size are exactly those given. The window stays
  // invisible until it is mapped.
  Window makeWindow(Window parent, int x, int y, int w, int h, const char* title = nullptr,
                    unsigned long background = 0) {
    XSetWindowAttributes attributes{};
    attributes.background_pixel = background;
    const Window w_ = XCreateWindow(display_, parent, x, y, static_cast<unsigned>(w), static_cast<unsigned>(h), 0,
                                    CopyFromParent, InputOutput, CopyFromParent, CWBackPixel, &attributes);
    if (title) XStoreName(display_, w_, title);
    return w_;
  }

  // For format 32 Xlib reads an array of long, even where a long has 64 bits, so the values must
  // not be stored as 32-bit integers.
  void setCardinals(Window w, const char* name, const char* type, std::vector<long> values) {
    const Atom typeAtom = XInternAtom(display_, type, False);
    XChangeProperty(display_, w, XInternAtom(display_, name, False), typeAtom, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(values.data()), static_cast<int>(values.size()));
  }

  long atom(const char* name) { return static_cast<long>(XInternAtom(display_, name, False)); }

  std::vector<ScreenWindow> scan() {
    // Xlib buffers requests. The lister gets only the display's name, not this connection, and
    // could otherwise miss the latest changes.
    XSync(display_, False);
    const auto windows = listScreenWindows(server_->name().c_str());
    EXPECT_TRUE(windows);
    return windows.value_or(std::vector<ScreenWindow>{});
  }

  // The result points into the vector passed in and is valid only as long as that vector is; null
  // means the window was not listed.
  static const ScreenWindow* find(const std::vector<ScreenWindow>& windows, Window id) {
    const auto it = std::find_if(windows.begin(), windows.end(), [id](const ScreenWindow& w) { return w.id == id; });
    return it == windows.end() ? nullptr : &*it;
  }

  // Gives -1 for a window that is not listed, which would compare as above every other, so check
  // that it is present before comparing positions.
  static std::ptrdiff_t position(const std::vector<ScreenWindow>& windows, Window id) {
    const auto it = std::find_if(windows.begin(), windows.end(), [id](const ScreenWindow& w) { return w.id == id; });
    return it == windows.end() ? -1 : it - windows.begin();
  }

  std::optional<VirtualDisplay> server_;
  Display* display_ = nullptr;
  Window root_ = 0;
};

// Without a window manager the root's children are the top-level windows.
TEST_F(WindowListTest, FindsOurWindowsWithRectanglesVisibilityOrderAndChildren) {
  const Window a = makeWindow(root_, 100, 50, 200, 150, "窗口 A");
  const Window hidden = makeWindow(root_, 400, 300, 120, 80);
  const Window c = makeWindow(root_, 600, 100, 300, 200);
  const Window child = makeWindow(c, 10, 20, 30, 40);
  const Window grandchild = makeWindow(child, 5, 6, 7, 8);
  const Window lowerChild = makeWindow(c, 0, 0, 50, 50);  // created later, so above `child` ...
  XMapWindow(display_, a);
  XMapWindow(display_, c);
  // Maps the direct children of c and goes no deeper, so grandchild needs a call of its own.
  XMapSubwindows(display_, c);
  XMapWindow(display_, child);
  XMapWindow(display_, grandchild);
  XLowerWindow(display_, lowerChild);  // ... until lowered
  // Being created later, c lies above a until this call; the expected order thus comes from the
  // stacking and not from the age of the windows.
  XRaiseWindow(display_, a);

  const auto windows = scan();
  const ScreenWindow* wa = find(windows, a);
  const ScreenWindow* wh = find(windows, hidden);
  const ScreenWindow* wc = find(windows, c);
  ASSERT_TRUE(wa && wh && wc);
  EXPECT_EQ(wa->rect, (ScreenRect{100, 50, 200, 150}));
  EXPECT_EQ(wa->frame, wa->rect);
  EXPECT_EQ(wa->title, "窗口 A");
  EXPECT_TRUE(wa->visible);
  EXPECT_FALSE(wa->minimised);
  EXPECT_FALSE(wh->visible);
  EXPECT_LT(position(windows, a), position(windows, c));  // topmost first

  ASSERT_EQ(wc->children.size(), 2u);
  EXPECT_EQ(wc->children[0].id, child);
  // Children are reported in screen coordinates: 600 + 10 and 100 + 20 here, and for the
  // grandchild 610 + 5 and 120 + 6.
  EXPECT_EQ(wc->children[0].rect, (ScreenRect{610, 120, 30, 40}));
  EXPECT_TRUE(wc->children[0].visible);
  ASSERT_EQ(wc->children[0].children.size(), 1u);
  EXPECT_EQ(wc->children[0].children[0].rect, (ScreenRect{615, 126, 7, 8}));
  EXPECT_EQ(wc->children[1].id, lowerChild);
}

// Window manager frames: the client inside (the window with WM_STATE) is reported.
TEST_F(WindowListTest, ReportsTheClientInsideAFrameAndItsMinimisedState) {
  const Window frame = makeWindow(root_, 50, 60, 300, 220);
  const Window client = makeWindow(frame, 5, 25, 290, 190, "client");
  setCardinals(client, "WM_STATE", "WM_STATE", {NormalState, 0});
  // Not mapped, like a window that a window manager has iconified; it must still be listed, with
  // minimised taken from its WM_STATE.
  const Window iconic = makeWindow(root_, 10, 10, 50, 50);
  setCardinals(iconic, "WM_STATE", "WM_STATE", {IconicState, 0});
  XMapWindow(display_, client);
  XMapWindow(display_, frame);

  const auto windows = scan();
  EXPECT_EQ(find(windows, frame), nullptr);
  const ScreenWindow* wc = find(windows, client);
  ASSERT_NE(wc, nullptr);
  // The client's offset is added to its frame's position: 50 + 5 and 60 + 25.
  EXPECT_EQ(wc->rect, (ScreenRect{55, 85, 290, 190}));
  EXPECT_TRUE(wc->visible);
  const ScreenWindow* wi = find(windows, iconic);
  ASSERT_NE(wi, nullptr);
  EXPECT_TRUE(wi->minimised);
  EXPECT_FALSE(wi->visible);
}

// A window manager's stacking list is followed; a window destroyed meanwhile is skipped.
TEST_F(WindowListTest, FollowsTheClientStackingListAndSkipsVanishedWindows) {
  const Window bottom = makeWindow(root_, 0, 0, 100, 100);
  const Window top = makeWindow(root_, 20, 30, 100, 100);
  const Window gone = makeWindow(root_, 0, 0, 10, 10);
  XDestroyWindow(display_, gone);
  XMapWindow(display_, bottom);
  XMapWindow(display_, top);
  // Left, right, top and bottom, in that order. Around the 100 × 100 window at (20, 30) they give
  // a frame at (20 - 2, 30 - 20) = (18, 10), 100 + 2 + 3 = 105 wide and 100 + 20 + 4 = 124 high.
  setCardinals(top, "_NET_FRAME_EXTENTS", "CARDINAL", {2, 3, 20, 4});
  setCardinals(top, "_NET_WM_WINDOW_TYPE", "ATOM", {atom("_NET_WM_WINDOW_TYPE_DOCK")});
  // This window is mapped, so only the HIDDEN atom makes it minimised. It comes second in the
  // list, so looking at the first atom alone would miss it.
  setCardinals(bottom, "_NET_WM_STATE", "ATOM", {atom("_NET_WM_STATE_ABOVE"), atom("_NET_WM_STATE_HIDDEN")});
  // Bottom to top, as a window manager publishes it.
  setCardinals(root_, "_NET_CLIENT_LIST_STACKING", "WINDOW",
               {static_cast<long>(bottom), static_cast<long>(gone), static_cast<long>(top)});

  const auto windows = scan();
  ASSERT_EQ(windows.size(), 2u);
  EXPECT_EQ(windows[0].id, top);
  EXPECT_EQ(windows[0].type, ScreenWindowType::Dock);
  EXPECT_EQ(windows[0].frame, (ScreenRect{18, 10, 105, 124}));
  EXPECT_EQ(windows[1].id, bottom);
  EXPECT_TRUE(windows[1].minimised);
  EXPECT_EQ(windows[1].type, ScreenWindowType::Normal);
}

TEST_F(WindowListTest, DesktopCaptureShowsTheScreen) {
  const Window red = makeWindow(root_, 200, 100, 64, 48, nullptr, 0xff0000);
  XMapWindow(display_, red);
  XSync(display_, False);
  langyu::testing::TempDir dir;
  const std::string png = dir.file("desktop.png");
  // Qt chooses its platform and display when the application starts, so the capture runs in a
  // process of its own with both set in its environment.
  testing::ChildProcess capture({testing::selfExecutable(), "--capture-desktop", png},
                                {"DISPLAY=" + server_->name(), "QT_QPA_PLATFORM=xcb"}, true);
  const auto status = capture.wait(kDeadline);
  // An empty status means that the child did not finish by the deadline, and it fails like a
  // non-zero exit code.
  ASSERT_TRUE(status && *status == 0);
  const QImage image(QString::fromStdString(png));
  ASSERT_EQ(image.size(), QSize(1024, 768));
  // The red window covers x 200 to 263 and y 100 to 147, so this point is inside it and (10, 10)
  // is outside.
  EXPECT_EQ(image.pixelColor(230, 120), QColor(255, 0, 0));
  EXPECT_NE(image.pixelColor(10, 10), QColor(255, 0, 0));
}

// A display that cannot be opened gives an empty result, which differs from a list with no
// windows.
TEST(WindowList, NoDisplayGivesNothing) { EXPECT_FALSE(listScreenWindows(":4999")); }

}  // namespace
}  // namespace langyu::platform
