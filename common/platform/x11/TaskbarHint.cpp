#include "platform/x11/TaskbarHint.h"

#include <QWindow>

#include <X11/Xatom.h>

#include <algorithm>
#include <vector>

#include "platform/x11/XlibAccess.h"

namespace langyu::platform {

void keepOffTaskbar(QWindow& window) {
  Display* display = applicationDisplay();
  if (!display) return;
  const Window id = static_cast<Window>(window.winId());
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom wanted[] = {XInternAtom(display, "_NET_WM_STATE_SKIP_TASKBAR", False),
                         XInternAtom(display, "_NET_WM_STATE_SKIP_PAGER", False)};

  std::vector<Atom> states = windowProperty<Atom>(display, id, state, XA_ATOM, 1024);
  bool changed = false;
  for (Atom atom : wanted) {
    if (std::find(states.begin(), states.end(), atom) == states.end()) {
      states.push_back(atom);
      changed = true;
    }
  }
  if (!changed) return;
  XChangeProperty(display, id, state, XA_ATOM, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(states.data()),
                  static_cast<int>(states.size()));
  XFlush(display);
}

}  // namespace langyu::platform
