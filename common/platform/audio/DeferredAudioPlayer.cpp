/*
 * Forwards playback to a player that the factory builds on the first play or stop. Queries do not
 * build it: until then the player reports that it is not playing and has no error.
 */
#include "platform/audio/DeferredAudioPlayer.h"

namespace langyu::platform {

DeferredAudioPlayer::DeferredAudioPlayer(Factory factory, QObject* parent)
    : AudioPlayer(parent), factory_(std::move(factory)) {}

DeferredAudioPlayer::~DeferredAudioPlayer() = default;

AudioPlayer& DeferredAudioPlayer::real() {
  if (!real_) {
    real_ = factory_();
    // Connected before the first call is forwarded, so signals emitted from within that call also
    // reach our listeners.
    connect(real_.get(), &AudioPlayer::finished, this, &AudioPlayer::finished);
    connect(real_.get(), &AudioPlayer::failed, this, &AudioPlayer::failed);
  }
  return *real_;
}

bool DeferredAudioPlayer::play(const QString& path) { return real().play(path); }

bool DeferredAudioPlayer::playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
  return real().playPcm(samples, sampleRate, channels);
}

void DeferredAudioPlayer::stop() {
  // A stop before anything was played still reaches the player (and its log).
  real().stop();
}

}  // namespace langyu::platform
