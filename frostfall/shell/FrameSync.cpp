#include "shell/FrameSync.h"

#include <X11/Xlib.h>

namespace langyu::frostfall {
namespace {

struct Expected {
  Window window;
  Atom type;
};

Bool isTheMessage(Display*, XEvent* event, XPointer expected) {
  const auto& e = *reinterpret_cast<const Expected*>(expected);
  return event->type == ClientMessage && event->xclient.window == e.window && event->xclient.message_type == e.type;
}

}  // namespace

FrameSync::FrameSync(_XDisplay* display) : display_(display) {
  // An input-only window that is never shown: an event sent to it with no
  // event mask goes to its creator, this connection, and to nobody else.
  XSetWindowAttributes attributes{};
  window_ = XCreateWindow(display_, DefaultRootWindow(display_), -1, -1, 1, 1, 0, 0, InputOnly, CopyFromParent, 0,
                          &attributes);
  messageType_ = XInternAtom(display_, "_LANGYU_FROSTFALL_FRAME_SHOWN", False);
}

FrameSync::~FrameSync() {
  XDestroyWindow(display_, window_);
  XFlush(display_);
}

void FrameSync::sent() {
  XEvent message{};
  message.xclient.type = ClientMessage;
  message.xclient.window = window_;
  message.xclient.message_type = messageType_;
  message.xclient.format = 32;
  XSendEvent(display_, window_, False, NoEventMask, &message);
  XFlush(display_);
  ++outstanding_;
}

void FrameSync::waitUntilShown() {
  Expected expected{window_, messageType_};
  for (; outstanding_ > 0; --outstanding_) {
    XEvent event;
    XIfEvent(display_, &event, isTheMessage, reinterpret_cast<XPointer>(&expected));
  }
}

}  // namespace langyu::frostfall
