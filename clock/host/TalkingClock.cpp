/*
 * Speaks the present time by passing the words from spokenTime to a voice object built on the
 * given player. Failures come back as a signal and end as a logged warning. The time source is
 * held by reference, so it must outlive this object.
 */
#include "host/TalkingClock.h"

#include "host/SpokenTime.h"
#include "platform/TimeSource.h"
#include "platform/audio/TalkingVoice.h"

namespace langyu::clock {

TalkingClock::TalkingClock(platform::AudioPlayer& player, std::optional<std::string> audioLogPath,
                           const platform::TimeSource& time, QObject* parent)
    : QObject(parent),
      voice_(std::make_unique<platform::TalkingVoice>(player, std::move(audioLogPath))),
      time_(time) {
  // Callers ignore failures; the reason still goes to the program's error output.
  connect(voice_.get(), &platform::TalkingVoice::failed, this,
          [](const QString& reason) { qWarning("talking clock: %s", qPrintable(reason)); });
}

TalkingClock::~TalkingClock() = default;

void TalkingClock::speakNow(int style) {
  // A style other than 1 is stored as 0, so soundStyle() reports just 0 or 1.
  soundStyle_ = style == 1 ? 1 : 0;
  voice_->speak(spokenTime(time_.now().time()),
                soundStyle_ == 1 ? platform::VoiceStyle::Female : platform::VoiceStyle::Male);
}

}  // namespace langyu::clock
