/*
 * Gathers X errors in one process-wide list that nested XErrorLog objects share: the first
 * installs the handler, the last one destroyed restores the earlier handler, and a take() through
 * one empties the list for the others too.
 */
#include "platform/x11/XErrorLog.h"

#include <X11/Xlib.h>

namespace langyu::platform {
namespace {

// Xlib's error handler is one per process; so is this log.
std::vector<XErrorRecord> recorded;
XErrorHandler previousHandler = nullptr;
int installed = 0;

int recordError(Display*, XErrorEvent* event) {
  // Past 1024 untaken records, further errors are dropped.
  if (recorded.size() < 1024) {
    recorded.push_back({event->resourceid, event->error_code, event->request_code, event->minor_code});
  }
  return 0;
}

}  // namespace

XErrorLog::XErrorLog() {
  if (installed++ == 0) previousHandler = XSetErrorHandler(recordError);
}

XErrorLog::~XErrorLog() {
  if (--installed == 0) {
    XSetErrorHandler(previousHandler);
    recorded.clear();
  }
}

std::vector<XErrorRecord> XErrorLog::take() {
  std::vector<XErrorRecord> out;
  out.swap(recorded);
  return out;
}

}  // namespace langyu::platform
