#include "core/ReminderMusic.h"

namespace langyu::tocsin {

ReminderMusic::ReminderMusic(PlayerMaker makePlayer) : makePlayer_(std::move(makePlayer)) {}

void ReminderMusic::play(const QString& path) {
  if (!player_ && makePlayer_) player_ = makePlayer_();
  if (player_) player_->play(path);
}

void ReminderMusic::stop() {
  if (player_ && player_->isPlaying()) player_->stop();
}

}  // namespace langyu::tocsin
