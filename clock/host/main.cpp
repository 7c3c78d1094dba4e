// Clock: the hub of the suite. One copy per user session; the control panel
// Form1 is the process, hidden, with the faces, the tray icon and the menu.

#include <QIcon>
#include <QMessageBox>
#include <QSystemTrayIcon>

#include "app/SuiteApplication.h"
#include "faces/FaceWindow.h"
#include "host/Form1.h"
#include "host/QtPanelDialogs.h"
#include "host/TalkingClock.h"
#include "host/TrayIconText.h"
#include "platform/Paths.h"
#include "platform/TimeSource.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/audio/MediaTransport.h"
#include "platform/launch/Autostart.h"
#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTableRunner.h"
#include "platform/launch/Launcher.h"
#include "platform/session/InstanceGuard.h"
#include "player/SoundHelperProcess.h"

namespace {
using namespace langyu;
using namespace langyu::clock;
}  // namespace

int main(int argc, char** argv) {
  // Clock's faces are small and repaint a few pixels each second. Through X's
  // shared memory every such paint waits on a round trip to the X server;
  // plain image uploads do not, and cost Clock about half as many wake-ups.
  if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  app::SuiteApplication app(argc, argv, QStringLiteral("朗屿时钟"));
  QApplication::setQuitOnLastWindowClosed(false);

  const platform::InstanceGuard guard = platform::InstanceGuard::tryAcquire("Clock");
  if (guard.status() == platform::InstanceGuard::Status::AlreadyRunning) {
    QMessageBox box(QMessageBox::Information, QStringLiteral("朗屿时钟"), QStringLiteral("程序已运行!"),
                    QMessageBox::Ok);
    box.exec();
    return 0;
  }
  // A guard that cannot be taken at all (no private runtime folder) does not
  // keep the clock from running.

  const TestSwitches switches = TestSwitches::fromEnvironment();
  const QString programFolder = QString::fromStdString(platform::programFolder());
  QApplication::setWindowIcon(QIcon(clock::trayStillIconPath(programFolder)));

  const std::unique_ptr<platform::Launcher> launcher = platform::makeLauncher(switches);
  platform::LinuxDesktopCommands desktop(*launcher);
  platform::LaunchTableRunner launches = platform::LaunchTableRunner::forThisProgram(*launcher, desktop);
  // Every sound plays in the sound helper, started when something plays.
  const QString soundHelper = programFolder + QStringLiteral("/clock-sound");
  platform::MediaAudioPlayer mediaPlayer(std::make_unique<clock::SoundHelperProcess>(soundHelper), switches.audioLog);
  platform::MediaAudioPlayer voicePlayer(std::make_unique<clock::SoundHelperProcess>(soundHelper), switches.audioLog);
  clock::TalkingClock talkingClock(voicePlayer, switches.audioLog, platform::processTime());
  platform::SessionAutostart autostart;
  clock::QtPanelDialogs dialogs(programFolder + QStringLiteral("/clock-dialog"));

  clock::HostServices services;
  services.programFolder = programFolder;
  services.windowsFolder = QString::fromStdString(platform::windowsFolder(switches));
  services.programFile = QApplication::applicationFilePath();
  services.time = &platform::processTime();
  services.launches = &launches;
  services.launcher = launcher.get();
  services.desktop = &desktop;
  services.mediaPlayer = &mediaPlayer;
  services.talkingClock = &talkingClock;
  services.autostart = &autostart;
  services.dialogs = &dialogs;
  services.trayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
  services.createFace = [programFolder](int n, FaceHost& host) {
    return createFace(n, host, programFolder, platform::processTime());
  };
  services.makeSongTransport = [switches, soundHelper] {
    return platform::makeMediaTransport(std::make_unique<clock::SoundHelperProcess>(soundHelper), switches.audioLog);
  };

  Form1 form1(std::move(services));
  form1.load();
  return app.exec();
}
