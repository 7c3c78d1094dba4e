/*
 * Creates the two windows on demand and holds them in QPointers, which turn null when a window is
 * destroyed, so the next opening builds a new one. Both open paths construct the window, connect
 * its destroyed signal, load it, centre it once and bring it to the front. The song player can
 * also be loaded without being shown, so a flag of its own remembers whether it has been centred
 * yet.
 */
#include "player/PlayerWindows.h"

#include <QGuiApplication>
#include <QScreen>

#include "platform/Paths.h"
#include "platform/audio/MediaTransport.h"
#include "platform/x11/Centring.h"
#include "player/FormMp3.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "settings/StoredValue.h"
#include "weather/Form9.h"

namespace langyu::clock {
namespace {

// Ordinary windows open centred on the screen the first time they are shown.
void showCentred(QWidget* window) {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    window->move(platform::centredTopLeft(screen->size(), window->frameGeometry().size()));
  }
  window->show();
}

void bringToFront(QWidget* window) {
  window->showNormal();
  window->raise();
  window->activateWindow();
}

}  // namespace

PlayerWindows::PlayerWindows(QString programFolder, TransportFactory makeTransport,
                             std::function<void()> windowClosed)
    : programFolder_(std::move(programFolder)),
      makeTransport_(std::move(makeTransport)),
      windowClosed_(std::move(windowClosed)) {}

PlayerWindows::PlayerWindows(QString programFolder, const TestSwitches& switches)
    : PlayerWindows(std::move(programFolder), [switches] { return platform::makeMediaTransport(switches); }) {}

// Deleting a window here still calls windowClosed_, as its destroyed signal is connected. A window
// that has already unloaded is a null pointer, and deleting that does nothing.
PlayerWindows::~PlayerWindows() {
  delete songPlayer_;
  delete weather_;
}

FormMp3* PlayerWindows::songPlayer() const { return songPlayer_; }

Form9* PlayerWindows::weather() const { return weather_; }

FormMp3* PlayerWindows::loadSongPlayer() {
  if (!songPlayer_) {
    songPlayer_ = new FormMp3(programFolder_, makeTransport_());
    whenUnloaded(songPlayer_);
    // The flag belongs to one window: a player loaded after the last one closed has to be centred
    // again.
    songPlayerShown_ = false;
    songPlayer_->load();
  }
  return songPlayer_;
}

void PlayerWindows::openSongPlayer() {
  FormMp3* player = loadSongPlayer();
  if (!songPlayerShown_) {
    songPlayerShown_ = true;
    showCentred(player);
  }
  bringToFront(player);
}

void PlayerWindows::openWeather() {
  if (!weather_) {
    weather_ = new Form9(programFolder_);
    whenUnloaded(weather_);
    weather_->load();
    showCentred(weather_);
  }
  bringToFront(weather_);
}

// Qt clears QPointers before it emits destroyed, so songPlayer() or weather() is already null when
// windowClosed_ runs.
void PlayerWindows::whenUnloaded(QObject* window) const {
  if (windowClosed_) QObject::connect(window, &QObject::destroyed, windowClosed_);
}

void PlayerWindows::autoPlayAtStart() {
  CIniFile ini;
  ini.SpecifyIni(saveini::pathIn(platform::dataFolder(programFolder_)));
  if (storedNumber(ini.ReadString(saveini::kMp3Auto.sectionText(), saveini::kMp3Auto.nameText(), saveini::kMp3Auto.capacity)) == 1) {
    loadSongPlayer();
  }
}

}  // namespace langyu::clock
