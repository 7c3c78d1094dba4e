/*
 * Opens the utility windows on demand, with at most one of each kind, and passes page requests to
 * the viewer process. Each window is held in a QPointer, which becomes null when the window is
 * destroyed, so the next opening makes a new one.
 */
#include "utilities/UtilityWindows.h"

#include "platform/TimeSource.h"
#include "switches/TestSwitches.h"
#include "utilities/Form6.h"
#include "utilities/Form8.h"
#include "utilities/PageViewerProcess.h"
#include "utilities/SystemInformation.h"
#include "utilities/frmAbout.h"

namespace langyu::clock {

namespace {

// show() alone would leave a minimized window minimized.
void showAndRaise(QWidget& window) {
  if (window.isMinimized()) window.showNormal();
  else window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

// Made at the first opening; unloaded when closed.
template <typename Window, typename Make>
void UtilityWindows::open(QPointer<Window>& window, Make make) {
  if (!window) {
    window = make();
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Connected once per window, so a window that is merely raised again does not report its
    // closing twice.
    if (services_.windowClosed) QObject::connect(window, &QObject::destroyed, services_.windowClosed);
  }
  showAndRaise(*window);
}

UtilityWindows::UtilityWindows(UtilityServices services) : services_(std::move(services)) {
  const QString viewer = services_.pageViewerProgram.isEmpty()
                             ? services_.programFolder + QStringLiteral("/clock-pages")
                             : services_.pageViewerProgram;
  // This only prepares the object; the process starts with the first openPage.
  pageViewer_ = std::make_unique<PageViewerProcess>(viewer, services_.programFolder);
}

// The windows are given no parent, so those still open must be deleted here; for closed ones the
// pointer is null and delete does nothing.
UtilityWindows::~UtilityWindows() {
  delete stopwatch_.data();
  delete timetable_.data();
  delete about_.data();
}

Form6* UtilityWindows::stopwatch() const { return stopwatch_.data(); }
Form8* UtilityWindows::timetable() const { return timetable_.data(); }
frmAbout* UtilityWindows::about() const { return about_.data(); }

void UtilityWindows::openStopwatch() {
  open(stopwatch_, [] { return new Form6(); });
}

void UtilityWindows::openTimetable() {
  open(timetable_, [this] { return new Form8(services_.programFolder, services_.showMessage); });
}

void UtilityWindows::openAbout() {
  open(about_, [this] {
    const auto start = [this] {
      // Without a launcher or a launch table the result is false, as when no tool could be
      // started.
      return services_.launcher && services_.launches &&
             startSystemInformation(services_.hives, *services_.launcher, *services_.launches);
    };
    return new frmAbout(services_.programFolder, start, services_.showMessage);
  });
}

void UtilityWindows::openPage(Page page) {
  std::optional<QDateTime> now;
  // The viewer gets a moment only under a fake clock; otherwise now stays empty and the request
  // line is just the page's word.
  if (langyu::TestSwitches::fromEnvironment().fakeNow) now = platform::processTime().now();
  if (!pageViewer_->openPage(page, now) && services_.showMessage) {
    services_.showMessage(QStringLiteral("无法打开%1：找不到页面查看程序 clock-pages").arg(pageCaption(page)),
                          QStringLiteral("朗屿时钟"));
  }
}

}  // namespace langyu::clock
