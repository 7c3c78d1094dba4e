#pragma once
// X protocol errors of the screen-saver windows, recorded instead of ending
// the program (Xlib's default handler exits). Installed while a saver screen
// is connected; other handlers installed meanwhile (the window scan's) are
// restored over it as usual.

#include <vector>

namespace langyu::platform {

struct XErrorRecord {
  unsigned long resource = 0;  // the resource the failing request named
  int errorCode = 0;           // BadWindow, BadAccess, ...
  int requestCode = 0;
  int minorCode = 0;
};

class XErrorLog {
 public:
  XErrorLog();   // installs the recording handler
  ~XErrorLog();  // restores the one before
  XErrorLog(const XErrorLog&) = delete;
  XErrorLog& operator=(const XErrorLog&) = delete;

  // Errors recorded since the last call, oldest first.
  std::vector<XErrorRecord> take();
};

}  // namespace langyu::platform
