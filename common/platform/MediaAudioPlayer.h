#pragma once
// AudioPlayer on Qt Multimedia (QMediaPlayer + QAudioOutput) with the
// GStreamer backend: the constructor sets QT_MEDIA_BACKEND=gstreamer when it is
// not set (the ffmpeg backend crashes without an audio device). PCM is written
// to a private temporary wav file and played like a file.
//
// With an audio log (LANGYU_AUDIO_LOG) every play and stop request is also
// appended to it ("play <path>", "stop") and still carried out; PCM plays are
// not logged (the talking clock logs what it says).

#include <memory>
#include <optional>
#include <string>

#include "platform/AudioPlayer.h"
#include "platform/RequestLog.h"
#include "switches/TestSwitches.h"

class QAudioOutput;
class QMediaPlayer;
class QTemporaryFile;

namespace langyu::platform {

class MediaAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  explicit MediaAudioPlayer(std::optional<std::string> audioLogPath = std::nullopt, QObject* parent = nullptr);
  ~MediaAudioPlayer() override;

  bool play(const QString& path) override;
  bool playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) override;
  void stop() override;
  bool isPlaying() const override { return playing_; }
  QString lastError() const override { return lastError_; }

 private:
  bool startFile(const QString& path);
  void end(End how);
  void fail(const QString& reason);
  void onStatusChanged();

  std::optional<RequestLog> log_;
  QMediaPlayer* player_;
  QAudioOutput* output_;
  std::unique_ptr<QTemporaryFile> pcmFile_;
  bool playing_ = false;
  QString lastError_;
};

std::unique_ptr<AudioPlayer> makeAudioPlayer(const TestSwitches& switches);

}  // namespace langyu::platform
