#pragma once
// Takes a window out of the window manager's resize synchronisation
// (_NET_WM_SYNC_REQUEST): the manager then shows each frame as it arrives
// instead of waiting for the window to confirm the frame it asked for.
//
// For windows drawn through Qt's GPU composition (a web view): Qt confirms a
// requested frame only when the request and the new size have both arrived
// before the frame is presented; when the last frame of a quiet page comes
// first, mutter keeps showing the window black until something repaints.
//
// Call it while the window is not mapped (a window manager reads the protocols
// when it takes the window on), for example from showEvent. Does nothing
// outside X11.

class QWindow;

namespace langyu::platform {

void leaveResizeSync(QWindow& window);

}  // namespace langyu::platform
