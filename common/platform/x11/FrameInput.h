#pragma once
// Clicks through a window that a window manager has put in a frame. A window
// transparent for input has an empty input shape, but a reparenting window
// manager (openbox) puts it in a frame window of its own whose input shape
// still covers it, so the frame would take the clicks. While passing is on,
// the frame's input shape is emptied too, now and whenever the window moves
// into another frame; when it is off, the frame takes its input as the window
// manager set it. Frameless desktops (a bare display, mutter) need nothing.

class QWindow;

namespace langyu::platform {

void passClicksThroughFrame(QWindow& window, bool pass);

}  // namespace langyu::platform
