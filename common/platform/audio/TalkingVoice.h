#pragma once
// Speaks a text in Mandarin, male (style 0) or female (style 1), through an
// AudioPlayer. speak() returns at once: the text is synthesised on a worker
// thread and played when ready. A newer speak() supersedes an older one that
// is still being synthesised or played.
//
// With an audio log (LANGYU_AUDIO_LOG) every request is appended as
// "speak <0|1> <text>" and still spoken.

#include <QObject>
#include <QString>
#include <QThreadPool>

#include <optional>
#include <string>

#include "platform/RequestLog.h"
#include "platform/audio/SpeechSynthesizer.h"
#include "switches/TestSwitches.h"

namespace langyu::platform {

class AudioPlayer;

class TalkingVoice final : public QObject {
  Q_OBJECT

 public:
  TalkingVoice(AudioPlayer& player, std::optional<std::string> audioLogPath, QObject* parent = nullptr);
  ~TalkingVoice() override;  // waits for a synthesis in progress

  void speak(const QString& text, VoiceStyle style);

 signals:
  // The text could not be synthesised or its sound not played.
  void failed(const QString& reason);

 private:
  void deliver(quint64 request, const Outcome<SpeechPcm>& pcm);

  AudioPlayer& player_;
  std::optional<RequestLog> log_;
  QThreadPool worker_;
  quint64 latestRequest_ = 0;
};

}  // namespace langyu::platform
