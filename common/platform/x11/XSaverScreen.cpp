/*
 * Runs a screen saver's window over one X connection: connect() opens it, captureDesktop() and
 * windows() read the screen, open() creates a window or adopts the host, and takeEvents() turns
 * the queued X events into one summary. X requests fail asynchronously, so methods that probe
 * foreign windows call XSync and then empty the error log before they return. Errors still in the
 * log at the next takeEvents() mark the window as gone when they name the drawable or the host.
 * The grab flags and gone_ tell the destructor what is left to release.
 */
#include "platform/x11/XSaverScreen.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>
#include <X11/Xutil.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/x11/XErrorLog.h"

namespace langyu::platform {
namespace {

constexpr const char* kSaverClass = "LangyuScreenSaver";
constexpr int kMostGrabAttempts = 200;  // about three seconds of frames

// Shifts one colour field down to bit 0 and scales it to 0..255 by the largest value its mask
// allows. With mask 0xF800 the shift is 11 and top is 31, so a field of 16 gives 16 * 255 / 31 =
// 131. A zero mask has to leave early, or top would be 0 and the division would fail.
unsigned channel(unsigned long pixel, unsigned long mask) {
  if (!mask) return 0;
  const int shift = std::countr_zero(mask);
  const unsigned long top = mask >> shift;
  return static_cast<unsigned>(((pixel & mask) >> shift) * 255 / top);
}

QImage toImage(XImage* x, Visual* visual) {
  QImage image(x->width, x->height, QImage::Format_RGB32);
  if (image.isNull()) return image;
  // True when the image's 32-bit words already have QRgb's channel layout in this machine's byte
  // order, so that rows can be copied word by word. Other layouts go through XGetPixel, which
  // deals with depth and byte order but costs a call per pixel.
  const bool direct = x->bits_per_pixel == 32 && visual->red_mask == 0xFF0000 && visual->green_mask == 0x00FF00 &&
                      visual->blue_mask == 0x0000FF &&
                      x->byte_order == (std::endian::native == std::endian::little ? LSBFirst : MSBFirst);
  for (int y = 0; y < x->height; ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    if (direct) {
      const auto* source = reinterpret_cast<const std::uint32_t*>(x->data + static_cast<std::ptrdiff_t>(y) * x->bytes_per_line);
      // The top byte of the X pixel is not a colour, so it is forced to the 0xFF that Format_RGB32
      // expects.
      for (int col = 0; col < x->width; ++col) row[col] = source[col] | 0xFF000000u;
    } else {
      for (int col = 0; col < x->width; ++col) {
        const unsigned long p = XGetPixel(x, col, y);
        row[col] = qRgb(static_cast<int>(channel(p, visual->red_mask)), static_cast<int>(channel(p, visual->green_mask)),
                        static_cast<int>(channel(p, visual->blue_mask)));
      }
    }
  }
  return image;
}

void setNames(Display* d, Window w, const std::string& name) {
  XClassHint hint;
  // XClassHint wants writable strings, hence the local copies. raiseExisting() recognises a saver
  // by exactly this pair of instance name and class, so the two must change together.
  std::string resName = name, resClass = kSaverClass;
  hint.res_name = resName.data();
  hint.res_class = resClass.data();
  XSetClassHint(d, w, &hint);
  XStoreName(d, w, name.c_str());
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(name.data()), static_cast<int>(name.size()));
  // Xlib takes format 32 property data as an array of long, even where long has 64 bits, so the
  // pid is widened before its address is passed.
  const long pid = ::getpid();
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&pid), 1);
}

Cursor blankCursor(Display* d, Window w) {
  const char bits[1] = {0};
  // The one-pixel bitmap serves as both shape and mask. Its zero mask bit means that no pixel of
  // the cursor is drawn. The pixmap can be freed at once because the cursor does not depend on it
  // afterwards.
  Pixmap empty = XCreateBitmapFromData(d, w, bits, 1, 1);
  XColor black{};
  Cursor cursor = XCreatePixmapCursor(d, empty, empty, &black, &black, 0, 0);
  XFreePixmap(d, empty);
  return cursor;
}

}  // namespace

std::unique_ptr<XSaverScreen> XSaverScreen::connect(const char* displayName) {
  Display* display = XOpenDisplay(displayName);
  if (!display) return nullptr;
  return std::unique_ptr<XSaverScreen>(new XSaverScreen(display));
}

XSaverScreen::XSaverScreen(_XDisplay* display) : display_(display), errors_(std::make_unique<XErrorLog>()) {}

XSaverScreen::~XSaverScreen() {
  if (keyboardGrabbed_) XUngrabKeyboard(display_, CurrentTime);
  if (pointerGrabbed_) XUngrabPointer(display_, CurrentTime);
  // A child window is destroyed along with its host, so own_ is left alone once gone_ is set.
  if (own_ && !gone_) XDestroyWindow(display_, own_);
  if (cursor_) XFreeCursor(display_, cursor_);
  // Brings in the errors of the requests above while the recording handler is still installed.
  // With errors_ reset first, a late error could reach the handler that was there before.
  XSync(display_, False);
  errors_.reset();
  XCloseDisplay(display_);
}

int XSaverScreen::fileDescriptor() const { return ConnectionNumber(display_); }

ScreenRect XSaverScreen::desktopRect() const {
  const int screen = DefaultScreen(display_);
  return {0, 0, DisplayWidth(display_, screen), DisplayHeight(display_, screen)};
}

namespace {

// The picture of the desktop that the screen-saver daemon took before it
// blanked the screen, kept as a pixmap named on its saver window; 0 when the
// window names none.
Pixmap daemonScreenshot(Display* display, Window window) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // True asks only for an existing atom: if no client ever created the name, no window can carry
  // the property.
  const Atom name = XInternAtom(display, "_SCREENSAVER_SCREENSHOT", True);
  if (name == None) return 0;
  Pixmap pixmap = 0;
  // Reads one 32-bit item, which Xlib delivers as an unsigned long. Type, format and count are all
  // checked before the data is read as a pixmap id.
  if (XGetWindowProperty(display, window, name, 0, 1, False, XA_PIXMAP, &type, &format, &count, &remaining,
                         &data) == Success &&
      type == XA_PIXMAP && format == 32 && count == 1 && data) {
    pixmap = static_cast<Pixmap>(*reinterpret_cast<unsigned long*>(data));
  }
  if (data) XFree(data);
  return pixmap;
}

}  // namespace

QImage XSaverScreen::captureDesktop(unsigned long host) {
  const Window root = DefaultRootWindow(display_);
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, root, &attributes)) return {};
  Drawable source = root;
  unsigned width = static_cast<unsigned>(attributes.width), height = static_cast<unsigned>(attributes.height);
  if (const Pixmap screenshot = host ? daemonScreenshot(display_, host) : 0) {
    Window pixmapRoot = 0;
    int x = 0, y = 0;
    unsigned pixmapWidth = 0, pixmapHeight = 0, border = 0, depth = 0;
    // The pixmap replaces the root only if it still exists and has the root's depth, because
    // toImage() decodes the pixels with the root's visual.
    if (XGetGeometry(display_, screenshot, &pixmapRoot, &x, &y, &pixmapWidth, &pixmapHeight, &border, &depth) &&
        depth == static_cast<unsigned>(attributes.depth)) {
      source = screenshot;
      // XGetImage fails if the area reaches beyond a pixmap, so the smaller size wins: a 1920x1080
      // root with a 1920x1000 pixmap gives a 1920x1000 image.
      width = std::min(width, pixmapWidth);
      height = std::min(height, pixmapHeight);
    }
  }
  XImage* x = XGetImage(display_, source, 0, 0, width, height, AllPlanes, ZPixmap);
  XSync(display_, False);
  // Errors of a failed capture must not stay in the log, since open() with a host takes any logged
  // error as its own failure.
  errors_->take();
  if (!x) return {};
  QImage image = toImage(x, attributes.visual);
  XDestroyImage(x);
  return image;
}

bool XSaverScreen::rootHoldsNoDesktop() const {
  // Newer XWayland servers announce themselves by an extension; all of them
  // name their outputs XWAYLAND0, XWAYLAND1, ...
  int opcode = 0, event = 0, error = 0;
  if (XQueryExtension(display_, "XWAYLAND", &opcode, &event, &error)) return true;
  if (!XQueryExtension(display_, "RANDR", &opcode, &event, &error)) return false;
  // Asks for the configuration the server already knows, without making it probe the outputs
  // again.
  XRRScreenResources* resources = XRRGetScreenResourcesCurrent(display_, DefaultRootWindow(display_));
  if (!resources) return false;
  bool xwayland = false;
  for (int i = 0; i < resources->noutput && !xwayland; ++i) {
    if (XRROutputInfo* output = XRRGetOutputInfo(display_, resources, resources->outputs[i])) {
      xwayland = std::string_view(output->name, static_cast<std::size_t>(output->nameLen)).starts_with("XWAYLAND");
      XRRFreeOutputInfo(output);
    }
  }
  XRRFreeScreenResources(resources);
  return xwayland;
}

std::vector<ScreenWindow> XSaverScreen::windows() { return listScreenWindows(display_); }

bool XSaverScreen::windowExists(unsigned long window) {
  XWindowAttributes attributes;
  // Id 0 is ruled out without asking the server. For a vanished window the call returns 0 and its
  // error is dropped below.
  const bool found = window != 0 && XGetWindowAttributes(display_, window, &attributes);
  XSync(display_, False);
  errors_->take();
  return found;
}

bool XSaverScreen::raiseExisting(const std::string& name) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  bool found = false;
  if (!XQueryTree(display_, DefaultRootWindow(display_), &root, &parent, &children, &count)) return false;
  // Only direct children of the root are searched, which is where open() puts a full-screen saver.
  // The loop ends through its condition instead of a break, so the strings of the matching window
  // are freed as well.
  for (unsigned int i = 0; i < count && !found; ++i) {
    XClassHint hint{};
    if (!XGetClassHint(display_, children[i], &hint)) continue;
    found = hint.res_name && hint.res_class && name == hint.res_name && std::strcmp(hint.res_class, kSaverClass) == 0;
    if (hint.res_name) XFree(hint.res_name);
    if (hint.res_class) XFree(hint.res_class);
    if (found) XRaiseWindow(display_, children[i]);
  }
  if (children) XFree(children);
  XSync(display_, False);
  errors_->take();
  return found;
}

bool XSaverScreen::open(Placement placement, unsigned long host, const std::string& name) {
  placement_ = placement;
  const Window root = DefaultRootWindow(display_);
  XSetWindowAttributes set{};
  set.background_pixmap = None;  // no flash of a background before the first frame
  set.backing_store = NotUseful;

  if (placement == Placement::FullScreen) {
    const ScreenRect desktop = desktopRect();
    width_ = desktop.width;
    height_ = desktop.height;
    cursor_ = blankCursor(display_, root);
    // Keeps the window manager from placing, framing or resizing the window.
    set.override_redirect = True;
    set.cursor = cursor_;
    set.event_mask = KeyPressMask | ButtonPressMask | PointerMotionMask | ExposureMask | StructureNotifyMask;
    own_ = XCreateWindow(display_, root, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 0,
                         CopyFromParent, InputOutput, CopyFromParent,
                         CWBackPixmap | CWBackingStore | CWOverrideRedirect | CWCursor | CWEventMask, &set);
    drawable_ = own_;
    setNames(display_, own_, name);
    XMapRaised(display_, own_);
    XSync(display_, False);
    Window rootReturn = 0, childReturn = 0;
    int wx = 0, wy = 0;
    unsigned int mask = 0;
    // Stores where the pointer stood at opening, the reference point from which handle() measures
    // movement.
    XQueryPointer(display_, root, &rootReturn, &childReturn, &pointerX_, &pointerY_, &wx, &wy, &mask);
    // The first attempt; takeEvents() tries again on each call while a grab is missing.
    grabInput();
  } else {
    XWindowAttributes attributes;
    const bool exists = host != 0 && XGetWindowAttributes(display_, host, &attributes);
    XSync(display_, False);
    // Both tests are needed: the log also catches a host that failed in a way the return value
    // does not show. host_ is set only after this, so a refused host is never watched.
    if (!exists || !errors_->take().empty()) return false;
    host_ = host;
    width_ = attributes.width;
    height_ = attributes.height;
    // StructureNotifyMask reports the host's resizing and destruction. Expose events are wanted
    // from the host only when it is itself the drawable; otherwise the child window selects its
    // own.
    XSelectInput(display_, host_, StructureNotifyMask | (placement == Placement::IntoHost ? ExposureMask : 0));
    if (placement == Placement::InsideHost) {
      set.event_mask = ExposureMask | StructureNotifyMask;
      own_ = XCreateWindow(display_, host_, 0, 0, static_cast<unsigned>(width_), static_cast<unsigned>(height_), 0,
                           CopyFromParent, InputOutput, CopyFromParent, CWBackPixmap | CWBackingStore | CWEventMask,
                           &set);
      drawable_ = own_;
      setNames(display_, own_, name);
      XMapWindow(display_, own_);
    } else {
      drawable_ = host_;
    }
    // The requests above have only been queued so far. The round trip brings back their errors, so
    // that a host lost in the meantime makes open() return false.
    XSync(display_, False);
    if (!errors_->take().empty()) return false;
  }
  return true;
}

// Tries whichever grabs are still missing, as another client may hold one for a while. A call
// counts as one attempt even if it tries both, and after kMostGrabAttempts the saver carries on
// with what it has.
void XSaverScreen::grabInput() {
  if (placement_ != Placement::FullScreen || grabAttempts_ >= kMostGrabAttempts) return;
  if (keyboardGrabbed_ && pointerGrabbed_) return;
  ++grabAttempts_;
  if (!keyboardGrabbed_) {
    keyboardGrabbed_ = XGrabKeyboard(display_, own_, True, GrabModeAsync, GrabModeAsync, CurrentTime) == GrabSuccess;
    // Without the keyboard grab, input focus is the other way for key presses to reach this
    // window.
    if (!keyboardGrabbed_) XSetInputFocus(display_, own_, RevertToParent, CurrentTime);
  }
  if (!pointerGrabbed_) {
    pointerGrabbed_ = XGrabPointer(display_, own_, True, ButtonPressMask | PointerMotionMask, GrabModeAsync,
                                   GrabModeAsync, None, cursor_, CurrentTime) == GrabSuccess;
  }
}

void XSaverScreen::handle(const void* raw, Events& out) {
  const XEvent& event = *static_cast<const XEvent*>(raw);
  switch (event.type) {
    case KeyPress:
    case ButtonPress:
      if (placement_ != Placement::FullScreen) break;
      if (!inputCloses_) {
        out.input.push_back(event.type == KeyPress ? Input::Key : Input::Button);
      } else {
        out.closeRequested = true;
      }
      break;
    case MotionNotify:
      if (placement_ == Placement::FullScreen && !inputCloses_) {
        out.input.push_back(Input::Motion);
      } else if (placement_ == Placement::FullScreen &&
          (std::abs(event.xmotion.x_root - pointerX_) > kMoveAllowance ||
           std::abs(event.xmotion.y_root - pointerY_) > kMoveAllowance)) {
        out.closeRequested = true;
      }
      break;
    case Expose:
      if (event.xexpose.window == drawable_) {
        out.exposed.push_back({event.xexpose.x, event.xexpose.y, event.xexpose.width, event.xexpose.height});
      }
      break;
    case ConfigureNotify:
      if (placement_ == Placement::InsideHost && event.xconfigure.window == host_ &&
          (event.xconfigure.width != width_ || event.xconfigure.height != height_)) {
        // The new size is stored before the child is resized, so after a single host resize the
        // child's own ConfigureNotify finds nothing changed and reports no second one.
        width_ = event.xconfigure.width;
        height_ = event.xconfigure.height;
        XResizeWindow(display_, own_, static_cast<unsigned>(width_), static_cast<unsigned>(height_));
        out.resized = true;
      } else if (event.xconfigure.window == drawable_ &&
                 (event.xconfigure.width != width_ || event.xconfigure.height != height_)) {
        width_ = event.xconfigure.width;
        height_ = event.xconfigure.height;
        out.resized = true;
      }
      break;
    case DestroyNotify:
      if (event.xdestroywindow.window == drawable_ || event.xdestroywindow.window == host_) {
        gone_ = true;
      }
      break;
    default:
      break;
  }
}

XSaverScreen::Events XSaverScreen::takeEvents() {
  Events out;
  grabInput();
  // XPending flushes queued requests and counts the events that can be read, so XNextEvent is
  // called only when it need not wait.
  while (XPending(display_) > 0) {
    XEvent event;
    XNextEvent(display_, &event);
    handle(&event, out);
  }
  // Read after the events, so errors that arrived along with them are included. Errors about other
  // resources are discarded here. gone_ is never cleared, so later calls keep reporting it.
  for (const XErrorRecord& error : errors_->take()) {
    if (error.resource == drawable_ || (host_ && error.resource == host_)) gone_ = true;
  }
  out.gone = gone_;
  return out;
}

}  // namespace langyu::platform
