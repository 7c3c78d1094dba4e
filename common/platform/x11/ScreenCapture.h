#pragma once
// A picture of the desktop as it is now, for the frost screen saver. Needs a
// QGuiApplication; captures the primary screen's area of the desktop (the
// whole desktop on a single screen). A null image when there is no screen.

#include <QImage>

namespace langyu::platform {

QImage captureDesktop();

}  // namespace langyu::platform
