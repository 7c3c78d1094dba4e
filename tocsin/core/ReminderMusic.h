#pragma once
// The player of the reminders' music (MediaPlayer1). It is made at the first
// reminder with music, so that a program that only waits for its alarms
// carries no sound system. A file that cannot be played plays nothing,
// without a word.

#include <QString>

#include <functional>
#include <memory>

#include "platform/audio/AudioPlayer.h"

namespace langyu::tocsin {

class ReminderMusic {
 public:
  using PlayerMaker = std::function<std::unique_ptr<platform::AudioPlayer>()>;

  explicit ReminderMusic(PlayerMaker makePlayer);

  // Plays the file from its start, ending what played before.
  void play(const QString& path);
  // "停止音乐": stops the music while it plays.
  void stop();

 private:
  PlayerMaker makePlayer_;
  std::unique_ptr<platform::AudioPlayer> player_;
};

}  // namespace langyu::tocsin
