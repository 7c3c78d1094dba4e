#pragma once
// The song player and the weather page as Clock's control panel opens them:
// each window is created when it is first needed and unloads when closed.
//
//   menu "歌曲点播"       openSongPlayer()
//   menu "天气预报..."    openWeather()      (the entry is hidden as delivered)
//   start-up, step 17    autoPlayAtStart()  (after the start-with-Windows step)

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

#include "switches/TestSwitches.h"

class Form9;
class FormMp3;

namespace langyu::platform {
class MediaTransport;
}

namespace langyu::clock {

class PlayerWindows {
 public:
  using TransportFactory = std::function<std::unique_ptr<platform::MediaTransport>()>;

  // `makeTransport` makes the song player's media player each time the window
  // loads; `windowClosed` is told when a window has been unloaded.
  PlayerWindows(QString programFolder, TransportFactory makeTransport, std::function<void()> windowClosed = {});
  // With the Qt Multimedia player, logging to the audio log of `switches`.
  PlayerWindows(QString programFolder, const TestSwitches& switches);
  ~PlayerWindows();

  // Shows the song player, loading it first when it is not loaded (a hidden
  // player comes back as it was, still playing).
  void openSongPlayer();
  // Shows the weather page, loading it first when it is not loaded.
  void openWeather();
  // When save.ini's Mp3 auto is 1, loads the song player hidden: it restores
  // the last song and plays it.
  void autoPlayAtStart();

  // The windows while they are loaded, shown or hidden; null otherwise.
  FormMp3* songPlayer() const;
  Form9* weather() const;

 private:
  FormMp3* loadSongPlayer();

  void whenUnloaded(QObject* window) const;

  QString programFolder_;
  TransportFactory makeTransport_;
  std::function<void()> windowClosed_;
  QPointer<FormMp3> songPlayer_;
  QPointer<Form9> weather_;
  bool songPlayerShown_ = false;
};

}  // namespace langyu::clock
