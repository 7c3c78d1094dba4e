// Form1: the menu commands, the launch table and the double-click actions.

#include <QAction>
#include <QApplication>

#include "host/ClockMenu.h"
#include "host/DoubleClickActions.h"
#include "host/Form1.h"
#include "host/LumoraSetup.h"
#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTableRunner.h"
#include "platform/launch/Launcher.h"
#include "player/PlayerWindows.h"
#include "utilities/UtilityWindows.h"

using namespace langyu::clock;

// Connects triggered, which Qt emits for a user's choice but not for setChecked(). Ticks set by
// load() or setStayOnTopTicked() therefore run no handler. For a checkable item the tick has
// already changed when the handler runs, so isChecked() gives the new state.
void Form1::connectMenuCommands() {
  const auto on = [this](MenuItem item, auto handler) {
    // With this as the context object, Qt drops the connections when Form1 is destroyed, so no
    // handler runs on a dead panel.
    connect(menu_->action(item), &QAction::triggered, this, handler);
  };
  on(MenuItem::StayOnTop, [this] { menuStayOnTopClick(); });
  on(MenuItem::ClickThrough, [this] { menuClickThroughClick(); });
  on(MenuItem::Minimize, [this] { menuMinimizeClick(); });
  on(MenuItem::RandomSkins, [this] { menuRandomSkinsClick(); });
  on(MenuItem::ClockSettings, [this] { showPanel(); });
  on(MenuItem::Alarm, [this] { run(Launch::L1); });
  on(MenuItem::TimeSettings, [this] { run(Launch::L2); });
  on(MenuItem::FemaleVoice, [this] { speakNow(1); });
  on(MenuItem::MaleVoice, [this] { speakNow(0); });
  // The result is dropped on purpose: a screen saver that does not start brings up no message.
  on(MenuItem::ScreenSaver, [this] { (void)services_.desktop->startScreenSaver(); });
  on(MenuItem::LockComputer, [this] { run(Launch::L3); });
  on(MenuItem::ShutDown, [this] { run(Launch::L4); });
  // The door commands fail silently on a machine without a CD drive.
  on(MenuItem::CdOpen, [this] { (void)services_.desktop->openCdDoor(); });
  on(MenuItem::CdClose, [this] { (void)services_.desktop->closeCdDoor(); });
  on(MenuItem::LiveDesktop, [this] { run(Launch::L5); });
  on(MenuItem::LiveWallpaper, [this] { run(Launch::L6); });
  on(MenuItem::SystemWallpaper, [this] { run(Launch::L7); });
  on(MenuItem::MessageSaverMale, [this] { run(Launch::L8); });
  on(MenuItem::MessageSaverFemale, [this] { run(Launch::L9); });
  on(MenuItem::ScreenSaverChoice, [this] { run(Launch::L10); });
  on(MenuItem::TimeSync, [this] { run(Launch::L11); });
  on(MenuItem::ScreenGrab, [this] { run(Launch::L12); });
  on(MenuItem::Help, [this] { openHelpPage(); });
  on(MenuItem::HomePage, [this] { openAddress(WebAddress::HomePage); });
  on(MenuItem::ErrorReport, [this] { openAddress(WebAddress::Feedback); });
  on(MenuItem::Suggestion, [this] { openAddress(WebAddress::Feedback); });
  on(MenuItem::Exit, [this] { exitProgram(); });
  on(MenuItem::Stopwatch, [this] { utilities_->openStopwatch(); });
  on(MenuItem::Calendar, [this] { utilities_->openPage(Page::Calendar); });
  on(MenuItem::WorldTime, [this] { utilities_->openPage(Page::WorldTime); });
  on(MenuItem::Timetable, [this] { utilities_->openTimetable(); });
  on(MenuItem::About, [this] { utilities_->openAbout(); });
  on(MenuItem::SongPlayer, [this] { player_->openSongPlayer(); });
  on(MenuItem::Weather, [this] { player_->openWeather(); });
  on(MenuItem::LumoraSettings, [this] {
    // Lends the setup Form1's own run() and message dialog, so a launch it asks for reports its
    // failure just as one from the menu does.
    installOrConfigureLumora(services_.windowsFolder, QString::fromUtf16(kCarriedLumoraResource),
                             {[this](Launch id) { run(id); },
                              [this](const QString& text, const QString& title) {
                                services_.dialogs->showMessage(text, title);
                              }});
  });
}

// A failure can arrive in two ways: at once in the returned result, or later through the callback
// from failureReport(). Both end in showLaunchFailure(), so a change to one path should keep the
// other in step.
void Form1::run(Launch id) {
  const LaunchCommand command = launchCommand(id, services_.programFolder, services_.windowsFolder);
  const langyu::Outcome<void> result =
      services_.launches->run(command.commandLine.toStdString(), command.state, failureReport());
  if (!result) showLaunchFailure(QString::fromStdString(result.failure().reason()));
}

void Form1::openHelpPage() { open(helpPagePath(services_.programFolder)); }

// The target is looked up by name in the launch table on each call. An address that is not set
// gives a message naming the problem, and the launcher is not asked to open anything.
void Form1::openAddress(WebAddress address) {
  const std::optional<std::string> target = services_.launches->address(webAddressName(address));
  if (!target) {
    showLaunchFailure(unsetWebAddressMessage(address));
    return;
  }
  open(QString::fromStdString(*target));
}

// Shared by the help page and the web addresses. As in run(), an immediate failure is in the
// result and a later one comes through the callback.
void Form1::open(const QString& target) {
  const langyu::Outcome<void> result = services_.launcher->open(target.toStdString(), failureReport());
  if (!result) showLaunchFailure(QString::fromStdString(result.failure().reason()));
}

std::function<void(const std::string&)> Form1::failureReport() {
  // An opener that fails later tells so on a thread of its own.
  return reports_.relay([this](const QString& why) { showLaunchFailure(why); });
}

void Form1::showLaunchFailure(const QString& error) {
  services_.dialogs->showMessage(error, QStringLiteral("朗屿时钟"));
}

// Turns the index into an action and ends in the same functions as the menu commands, so both
// report failures alike. choice.launch is read only when the action is Launch.
void Form1::runDoubleClickAction(int index) {
  const DoubleClickChoice choice = doubleClickChoice(index);
  switch (choice.action) {
    case DoubleClickAction::Launch: run(choice.launch); break;
    case DoubleClickAction::SpeakMale: speakNow(0); break;
    case DoubleClickAction::SpeakFemale: speakNow(1); break;
    case DoubleClickAction::Stopwatch: utilities_->openStopwatch(); break;
    case DoubleClickAction::CalendarPage: utilities_->openPage(Page::Calendar); break;
    case DoubleClickAction::WorldTimePage: utilities_->openPage(Page::WorldTime); break;
    case DoubleClickAction::Timetable: utilities_->openTimetable(); break;
    case DoubleClickAction::Nothing: break;
  }
}

void Form1::menuRandomSkinsClick() {
  // Only stores the choice: no skin is drawn and no face reloaded here. The stored state takes
  // effect when load() next runs at start-up.
  const bool ticked = menu_->action(MenuItem::RandomSkins)->isChecked();
  // The key is written opposite to the tick: 0 when ticked, 1 when not.
  write(saveini::kRnd, ticked ? "0" : "1");
}
