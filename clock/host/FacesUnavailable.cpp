// Used only while the build has no face windows: Clock then runs with its tray
// icon, menu and panel, and every face stays closed.

#include "FaceWindow.h"

std::unique_ptr<FaceWindow> createFace(int, FaceHost&, const QString&, const langyu::platform::TimeSource&) {
  return nullptr;
}
