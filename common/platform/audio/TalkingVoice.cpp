#include "platform/audio/TalkingVoice.h"

#include <QMetaObject>

#include "platform/audio/AudioPlayer.h"

namespace langyu::platform {

TalkingVoice::TalkingVoice(AudioPlayer& player, std::optional<std::string> audioLogPath, QObject* parent)
    : QObject(parent), player_(player) {
  if (audioLogPath) log_.emplace(*audioLogPath);
  worker_.setMaxThreadCount(1);
}

TalkingVoice::~TalkingVoice() { worker_.waitForDone(); }

void TalkingVoice::speak(const QString& text, VoiceStyle style) {
  const std::string utf8 = text.toStdString();
  if (log_) log_->append("speak", std::to_string(static_cast<int>(style)) + " " + singleLine(utf8));
  const quint64 request = ++latestRequest_;
  worker_.start([this, request, utf8, style] {
    Outcome<SpeechPcm> pcm = synthesizeSpeech(utf8, style);
    // Back on our thread; `this` outlives the call because the destructor
    // waits for the worker, and a posted call to a deleted object is dropped.
    QMetaObject::invokeMethod(
        this, [this, request, pcm = std::move(pcm)] { deliver(request, pcm); }, Qt::QueuedConnection);
  });
}

void TalkingVoice::deliver(quint64 request, const Outcome<SpeechPcm>& pcm) {
  if (request != latestRequest_) return;  // superseded while it was being synthesised
  if (!pcm) {
    emit failed(QString::fromStdString(pcm.failure().reason()));
    return;
  }
  if (!player_.playPcm(pcm.value().samples, pcm.value().sampleRate, 1)) emit failed(player_.lastError());
}

}  // namespace langyu::platform
