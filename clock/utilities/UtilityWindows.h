#pragma once
// Clock's utility windows, for the menu and the faces' double clicks: each is
// made when it is first opened, shown and brought to the front when it is
// opened again, and unloaded when the user closes it (the next opening starts
// afresh).
//
//   UtilityWindows utilities({programFolder, launcher, launches, showMessage});
//   utilities.openStopwatch();              // "秒  表(&W)...", double-click action 2
//   utilities.openPage(Page::Calendar);     // "万年历(&K)...", action 3
//   utilities.openPage(Page::WorldTime);    // "世界时间(&T)...", action 4
//   utilities.openTimetable();              // "课程表", action 12
//   utilities.openAbout();                  // "关于(&A)..."
//
// The page viewer runs in a process of its own (PageViewerProcess). On a fake
// clock (LANGYU_FAKE_NOW) the pages show the fake clock's day and time.

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "registry/HiveLocations.h"
#include "utilities/Pages.h"

class Form6;
class Form8;
class frmAbout;

namespace langyu::platform {
class Launcher;
class LaunchTableRunner;
}  // namespace langyu::platform

namespace langyu::clock {

class PageViewerProcess;

struct UtilityServices {
  QString programFolder;
  platform::Launcher* launcher = nullptr;          // starts the system information tool
  platform::LaunchTableRunner* launches = nullptr;  // its launch-table entry
  // A message box with one OK button that does not block the clock.
  std::function<void(const QString& text, const QString& title)> showMessage;
  registry::HiveLocations hives = registry::HiveLocations::fromEnvironment();
  // The page viewer's program; empty: clock-pages in the program folder.
  QString pageViewerProgram;
  // Told when one of the windows has been unloaded.
  std::function<void()> windowClosed;
};

class UtilityWindows {
 public:
  explicit UtilityWindows(UtilityServices services);
  ~UtilityWindows();
  UtilityWindows(const UtilityWindows&) = delete;
  UtilityWindows& operator=(const UtilityWindows&) = delete;

  void openStopwatch();
  void openTimetable();
  void openAbout();
  void openPage(Page page);

  // The windows while they are open (for tests); null once closed.
  Form6* stopwatch() const;
  Form8* timetable() const;
  frmAbout* about() const;
  PageViewerProcess& pageViewer() { return *pageViewer_; }

 private:
  template <typename Window, typename Make>
  void open(QPointer<Window>& window, Make make);

  UtilityServices services_;
  QPointer<Form6> stopwatch_;
  QPointer<Form8> timetable_;
  QPointer<frmAbout> about_;
  std::unique_ptr<PageViewerProcess> pageViewer_;
};

}  // namespace langyu::clock
