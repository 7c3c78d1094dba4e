#pragma once
// An audio player that makes the real one at its first use, so that a
// program that may play nothing costs neither the time nor the memory of the
// sound system (nor its teardown when the program ends) until it plays.

#include <functional>
#include <memory>

#include "platform/audio/AudioPlayer.h"

namespace langyu::platform {

class DeferredAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<AudioPlayer>()>;
  explicit DeferredAudioPlayer(Factory factory, QObject* parent = nullptr);
  ~DeferredAudioPlayer() override;

  bool play(const QString& path) override;
  bool playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) override;
  void stop() override;
  bool isPlaying() const override { return real_ && real_->isPlaying(); }
  QString lastError() const override { return real_ ? real_->lastError() : QString(); }

 private:
  AudioPlayer& real();

  Factory factory_;
  std::unique_ptr<AudioPlayer> real_;
};

}  // namespace langyu::platform
