#pragma once
// The talking clock HRSSClock1: "speak now, style s" says the present time of
// day in Mandarin, style 0 in the male voice and style 1 in the female one.
// The voice is synthesised on a worker thread and played by its own player, so
// the clock never waits; a newer announcement replaces one still sounding.

#include <QObject>

#include <memory>
#include <optional>
#include <string>

#include "host/HostServices.h"

namespace langyu::platform {
class AudioPlayer;
class TalkingVoice;
class TimeSource;
}  // namespace langyu::platform

namespace langyu::clock {

class TalkingClock final : public QObject, public Announcer {
 public:
  TalkingClock(platform::AudioPlayer& player, std::optional<std::string> audioLogPath,
               const platform::TimeSource& time, QObject* parent = nullptr);
  ~TalkingClock() override;

  void speakNow(int style) override;
  int soundStyle() const { return soundStyle_; }

 private:
  std::unique_ptr<platform::TalkingVoice> voice_;
  const platform::TimeSource& time_;
  int soundStyle_ = 0;  // kept until it is set again
};

}  // namespace langyu::clock
