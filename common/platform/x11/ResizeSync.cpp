#include "platform/x11/ResizeSync.h"

#include <QGuiApplication>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <vector>

namespace langyu::platform {

void leaveResizeSync(QWindow& window) {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  Display* display = x11 ? x11->display() : nullptr;
  if (!display) return;
  const Window id = static_cast<Window>(window.winId());
  const Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom syncRequest = XInternAtom(display, "_NET_WM_SYNC_REQUEST", False);

  std::vector<Atom> protocols;
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long remaining = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, id, protocolsAtom, 0, 64, False, XA_ATOM, &type, &format, &count, &remaining,
                         &data) == Success &&
      data) {
    if (type == XA_ATOM && format == 32) {
      const auto* atoms = reinterpret_cast<const Atom*>(data);
      protocols.assign(atoms, atoms + count);
    }
    XFree(data);
  }
  const auto kept = std::remove(protocols.begin(), protocols.end(), syncRequest);
  if (kept != protocols.end()) {
    protocols.erase(kept, protocols.end());
    XChangeProperty(display, id, protocolsAtom, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(protocols.data()), static_cast<int>(protocols.size()));
  }
  XDeleteProperty(display, id, XInternAtom(display, "_NET_WM_SYNC_REQUEST_COUNTER", False));
  XFlush(display);
}

}  // namespace langyu::platform
