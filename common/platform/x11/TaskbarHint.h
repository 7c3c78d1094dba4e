#pragma once
// Keeps a window out of task bars and pagers: _NET_WM_STATE_SKIP_TASKBAR and
// _NET_WM_STATE_SKIP_PAGER, added to the states the window already carries.
//
// Call it while the window is not mapped, before every showing: a window
// manager drops a window's states when the window is hidden, and Qt merges the
// states present before mapping with its own. Does nothing outside X11 (for
// example on the offscreen platform of the widget tests).

class QWindow;

namespace langyu::platform {

void keepOffTaskbar(QWindow& window);

}  // namespace langyu::platform
