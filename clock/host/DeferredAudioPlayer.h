#pragma once
// An audio player that makes the real one at its first use, so that starting
// Clock costs neither the time nor the memory of the sound system until the
// first chime, voice or test button.

#include <functional>
#include <memory>

#include "platform/AudioPlayer.h"

namespace langyu::clock {

class DeferredAudioPlayer final : public platform::AudioPlayer {
  Q_OBJECT

 public:
  using Factory = std::function<std::unique_ptr<platform::AudioPlayer>()>;
  explicit DeferredAudioPlayer(Factory factory, QObject* parent = nullptr);
  ~DeferredAudioPlayer() override;

  bool play(const QString& path) override;
  bool playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) override;
  void stop() override;
  bool isPlaying() const override { return real_ && real_->isPlaying(); }
  QString lastError() const override { return real_ ? real_->lastError() : QString(); }

 private:
  platform::AudioPlayer& real();

  Factory factory_;
  std::unique_ptr<platform::AudioPlayer> real_;
};

}  // namespace langyu::clock
