#include "platform/x11/FrameInput.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>
#include <QWindow>

#include <X11/Xlib.h>
#include <X11/extensions/shape.h>
#include <xcb/xcb.h>

#include <set>

#include "platform/x11/XlibAccess.h"

namespace langyu::platform {
namespace {

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// The window's parent when a window manager's frame holds it; none otherwise.
Window frameOf(Display* display, Window window) {
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display, window, &root, &parent, &children, &count)) return None;
  if (children) XFree(children);
  return parent != root ? parent : None;
}

void setFrameInput(Display* display, Window window, bool pass) {
  const auto previous = XSetErrorHandler(ignoreErrors);  // the frame may go at any moment
  if (const Window frame = frameOf(display, window)) {
    if (pass) {
      XShapeCombineRectangles(display, frame, ShapeInput, 0, 0, nullptr, 0, ShapeSet, Unsorted);
    } else {
      XShapeCombineMask(display, frame, ShapeInput, 0, 0, None, ShapeSet);
    }
  }
  XSync(display, False);
  XSetErrorHandler(previous);
}

// Follows the passing windows into the frames a window manager gives them.
class ReparentWatch final : public QAbstractNativeEventFilter {
 public:
  std::set<Window> passing;

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_REPARENT_NOTIFY) return false;
    const auto* reparent = static_cast<const xcb_reparent_notify_event_t*>(message);
    if (passing.contains(reparent->window)) {
      if (Display* display = applicationDisplay()) setFrameInput(display, reparent->window, true);
    }
    return false;
  }
};

ReparentWatch* watch() {
  static ReparentWatch* installed = [] {
    auto* filter = new ReparentWatch;
    QCoreApplication::instance()->installNativeEventFilter(filter);
    return filter;
  }();
  return installed;
}

}  // namespace

void passClicksThroughFrame(QWindow& window, bool pass) {
  Display* display = applicationDisplay();
  if (!display) return;
  const auto id = static_cast<Window>(window.winId());
  if (!pass) {
    watch()->passing.erase(id);
  } else if (watch()->passing.insert(id).second) {
    // A closed face's id must not stay behind for a later window to inherit.
    QObject::connect(&window, &QObject::destroyed, [id] { watch()->passing.erase(id); });
  }
  setFrameInput(display, id, pass);
}

}  // namespace langyu::platform
