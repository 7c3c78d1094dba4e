#include "platform/x11/ResizeSync.h"

#include <QWindow>

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "platform/x11/XlibAccess.h"

namespace langyu::platform {

void leaveResizeSync(QWindow& window) {
  Display* display = applicationDisplay();
  if (!display) return;
  const Window id = static_cast<Window>(window.winId());
  const Atom protocolsAtom = XInternAtom(display, "WM_PROTOCOLS", False);
  const Atom syncRequest = XInternAtom(display, "_NET_WM_SYNC_REQUEST", False);

  std::vector<Atom> protocols = windowProperty<Atom>(display, id, protocolsAtom, XA_ATOM, 64);
  if (std::erase(protocols, syncRequest) > 0) {
    XChangeProperty(display, id, protocolsAtom, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(protocols.data()), static_cast<int>(protocols.size()));
  }
  XDeleteProperty(display, id, XInternAtom(display, "_NET_WM_SYNC_REQUEST_COUNTER", False));
  XFlush(display);
}

}  // namespace langyu::platform
