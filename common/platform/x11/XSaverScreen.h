#pragma once
// A screen saver's own connection to the X server and its window.
//
//   auto screen = XSaverScreen::connect();
//   QImage desktop = screen->captureDesktop();      // before the window appears
//   auto windows = screen->windows();
//   screen->open(XSaverScreen::Placement::FullScreen, 0, "Frostfall");
//   ... draw through an XShmSurface on screen->window(); poll takeEvents()
//
// Placements:
// - FullScreen: an override-redirect window over the whole virtual desktop
//   (every monitor), raised, with the cursor hidden and the keyboard and
//   pointer grabbed; a key press, a mouse button or a pointer movement of more
//   than kMoveAllowance pixels from where the pointer stood asks to close it.
// - InsideHost: a child window filling the host window (a preview) and
//   following its size; gone when the host goes away.
// - IntoHost: draws straight into the host window (the window xscreensaver
//   gives its savers); gone when the host goes away.
// X errors never end the program: an error about the window or the host
// counts as the window being gone.

#include <QImage>

#include <memory>
#include <string>
#include <vector>

#include "platform/x11/WindowList.h"

struct _XDisplay;

namespace langyu::platform {

class XErrorLog;

class XSaverScreen {
 public:
  enum class Placement { FullScreen, InsideHost, IntoHost };
  static constexpr int kMoveAllowance = 4;

  // Connects to `displayName` ($DISPLAY when null); nothing when there is no
  // X display.
  static std::unique_ptr<XSaverScreen> connect(const char* displayName = nullptr);
  ~XSaverScreen();
  XSaverScreen(const XSaverScreen&) = delete;
  XSaverScreen& operator=(const XSaverScreen&) = delete;

  _XDisplay* display() const { return display_; }
  int fileDescriptor() const;
  ScreenRect desktopRect() const;  // the root window: the whole virtual desktop

  // The whole virtual desktop as it is on screen now (RGB32); a null image
  // when the server cannot give it. Given the screen-saver daemon's window
  // (`host`), the desktop as the daemon saved it before blanking the screen,
  // when it did.
  QImage captureDesktop(unsigned long host = 0);
  // True when the X server is XWayland: a Wayland session's desktop is not
  // on its root window, so a capture would give black.
  bool rootHoldsNoDesktop() const;
  // The top-level windows, topmost first (see WindowList.h).
  std::vector<ScreenWindow> windows();

  // Whether a window with this id exists now.
  bool windowExists(unsigned long window);

  // Raises a full-screen saver window of this name that is already on
  // screen; false when there is none.
  bool raiseExisting(const std::string& name);

  // Creates and shows the window; false when the host does not exist.
  bool open(Placement placement, unsigned long host, const std::string& name);
  unsigned long window() const { return drawable_; }
  unsigned long host() const { return host_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Full screen: whether input asks to close the window (the default). A
  // saver with exit rules of its own turns it off and gets every key press,
  // button press and pointer movement in Events::input instead.
  void setInputCloses(bool closes) { inputCloses_ = closes; }
  enum class Input { Key, Button, Motion };

  struct Events {
    bool closeRequested = false;
    bool gone = false;
    bool resized = false;
    std::vector<ScreenRect> exposed;
    std::vector<Input> input;  // in the order they came; only when input does not close
  };
  // Everything that arrived since the last call; never blocks.
  Events takeEvents();

 private:
  explicit XSaverScreen(_XDisplay* display);
  void grabInput();
  void handle(const void* event, Events& out);

  _XDisplay* display_;
  std::unique_ptr<XErrorLog> errors_;
  Placement placement_ = Placement::FullScreen;
  unsigned long own_ = 0;       // a window this connection created
  unsigned long drawable_ = 0;  // what is drawn into
  unsigned long host_ = 0;
  unsigned long cursor_ = 0;
  int width_ = 0;
  int height_ = 0;
  int pointerX_ = 0;
  int pointerY_ = 0;
  bool keyboardGrabbed_ = false;
  bool pointerGrabbed_ = false;
  int grabAttempts_ = 0;
  bool gone_ = false;
  bool inputCloses_ = true;
};

}  // namespace langyu::platform
