// Tocsin: the alarm program. Takes no arguments. One copy per session: a
// second start ends at once. Its alarms live in the current user's registry
// (AlarmStore.h); its only window at start is the desk icon.

#include <QApplication>

#include "app/SuiteApplication.h"
#include "core/AlarmStore.h"
#include "platform/Paths.h"
#include "platform/TimeSource.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/launch/Launcher.h"
#include "platform/session/InstanceGuard.h"
#include "platform/session/SessionControl.h"
#include "switches/TestSwitches.h"
#include "windows/TocsinDialogs.h"
#include "windows/TocsinProgram.h"

int main(int argc, char** argv) {
  using namespace langyu;
  app::SuiteApplication app(argc, argv, QStringLiteral("Tocsin"));
  QApplication::setQuitOnLastWindowClosed(false);

  // A guard that cannot be taken at all (no private runtime folder) does not
  // keep the alarms from running.
  const platform::InstanceGuard guard = platform::InstanceGuard::tryAcquire("Tocsin");
  if (guard.status() == platform::InstanceGuard::Status::AlreadyRunning) return 0;

  const TestSwitches switches = TestSwitches::fromEnvironment();
  const auto session = platform::makeSessionControl(switches);
  const auto launcher = platform::makeLauncher(switches);
  tocsin::AlarmStore store(QApplication::applicationFilePath().toStdString());
  tocsin::QtTocsinDialogs dialogs;

  tocsin::TocsinServices services;
  services.store = &store;
  services.time = &platform::processTime();
  services.session = session.get();
  services.launcher = launcher.get();
  services.makePlayer = [switches] { return platform::makeAudioPlayer(switches); };
  services.dialogs = &dialogs;
  services.programFolder = platform::programFolder();
  services.endProgram = [] { QCoreApplication::exit(0); };

  tocsin::TocsinProgram program(services);
  program.start();
  return app.exec();
}
