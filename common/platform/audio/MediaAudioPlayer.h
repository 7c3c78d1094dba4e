#pragma once
// AudioPlayer over a PlayEngine, by default the one on Qt Multimedia in this
// process (makeQtPlayEngine). PCM is written to a private temporary wav file
// and played like a file.
//
// With an audio log (LANGYU_AUDIO_LOG) every play and stop request is also
// appended to it ("play <path>", "stop") and still carried out; PCM plays are
// not logged (the talking clock logs what it says).

#include <memory>
#include <optional>
#include <string>

#include "platform/audio/AudioPlayer.h"
#include "platform/RequestLog.h"
#include "switches/TestSwitches.h"

class QTemporaryFile;

namespace langyu::platform {

class MediaAudioPlayer final : public AudioPlayer {
  Q_OBJECT

 public:
  MediaAudioPlayer(std::unique_ptr<PlayEngine> engine, std::optional<std::string> audioLogPath,
                   QObject* parent = nullptr);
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
  void onEnded(quint64 play, const QString& failure);

  std::optional<RequestLog> log_;
  std::unique_ptr<PlayEngine> engine_;
  std::unique_ptr<QTemporaryFile> pcmFile_;
  quint64 play_ = 0;
  bool playing_ = false;
  QString lastError_;
};

// Plays files with Qt Multimedia in this process, GStreamer backend (it sets
// QT_MEDIA_BACKEND=gstreamer when that is not set: the ffmpeg backend crashes
// without an audio device). Each play has a media player of its own, so that
// nothing a finished or failed file reports can reach the next one.
std::unique_ptr<PlayEngine> makeQtPlayEngine();

std::unique_ptr<AudioPlayer> makeAudioPlayer(const TestSwitches& switches);

}  // namespace langyu::platform
