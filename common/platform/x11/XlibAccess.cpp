// Qt's headers first: Xlib's macros (Status, Bool) break them.
#include <QGuiApplication>

#include "platform/x11/XlibAccess.h"

namespace langyu::platform {

Display* applicationDisplay() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

}  // namespace langyu::platform
