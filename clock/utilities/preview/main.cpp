// clock-utilities-preview PROGRAM_FOLDER [COMMAND...]: a developer's stand-in
// for Clock that opens the utility windows as Clock's menu does, on commands
// given as arguments and then read from standard input, one a line:
//   stopwatch | timetable | about | calendar | worldtime | quit
// Every request to start a program is only recorded (LANGYU_LAUNCH_LOG), and
// "drawn <caption> <ms>" is printed when the page viewer reports a page drawn.

#include <unistd.h>

#include <QMessageBox>

#include <cstdio>

#include "app/InputLines.h"
#include "app/SuiteApplication.h"
#include "platform/Paths.h"
#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTable.h"
#include "platform/launch/LaunchTableRunner.h"
#include "platform/launch/Launcher.h"
#include "utilities/PageViewerProcess.h"
#include "utilities/UtilityWindows.h"

using namespace langyu;

int main(int argc, char** argv) {
  // As Clock: small repaints go to X as plain image uploads.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  QApplication::setQuitOnLastWindowClosed(false);
  if (argc < 2) {
    std::fprintf(stderr, "usage: clock-utilities-preview PROGRAM_FOLDER [COMMAND...]\n");
    return 2;
  }
  const QString folder = QString::fromLocal8Bit(argv[1]);
  const TestSwitches switches = TestSwitches::fromEnvironment();
  const std::unique_ptr<platform::Launcher> launcher = platform::makeLauncher(switches);
  platform::LinuxDesktopCommands desktop(*launcher);
  platform::LaunchTableRunner launches(platform::LaunchTable::load(folder.toStdString() + "/launch.ini"),
                                       {folder.toStdString(), platform::windowsFolder(switches)}, *launcher, desktop);

  clock::UtilityServices services;
  services.programFolder = folder;
  services.launcher = launcher.get();
  services.launches = &launches;
  services.showMessage = [](const QString& text, const QString& title) {
    auto* box = new QMessageBox(QMessageBox::Information, title, text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
  };
  clock::UtilityWindows windows(std::move(services));
  QObject::connect(&windows.pageViewer(), &clock::PageViewerProcess::pageDrawn,
                   [](const QString& caption, double pageMs) {
                     std::printf("drawn %s %.1f\n", caption.toUtf8().constData(), pageMs);
                     std::fflush(stdout);
                   });
  QObject::connect(&windows.pageViewer(), &clock::PageViewerProcess::closed, [] {
    std::printf("viewer closed\n");
    std::fflush(stdout);
  });

  const auto run = [&](const QString& command) {
    if (command == "stopwatch") windows.openStopwatch();
    else if (command == "timetable") windows.openTimetable();
    else if (command == "about") windows.openAbout();
    else if (command == "calendar") windows.openPage(clock::Page::Calendar);
    else if (command == "worldtime") windows.openPage(clock::Page::WorldTime);
    else if (command == "quit") QCoreApplication::quit();
    else if (!command.isEmpty()) std::fprintf(stderr, "unknown command: %s\n", qPrintable(command));
  };
  for (int i = 2; i < argc; ++i) run(QString::fromLocal8Bit(argv[i]));

  // At the end of the input no more commands come; the windows stay.
  app::InputLines input(STDIN_FILENO, [&run](const QString& line) { run(line.trimmed()); }, [] {});
  return app.exec();
}
