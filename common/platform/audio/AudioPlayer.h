#pragma once
// Sound for the suite: a sound file (wav, mp3, mid) played from its start, or
// a piece of PCM (the talking clock's speech), one at a time per player.
//
// Contract, for every backend:
// - play()/playPcm() return false, with lastError() set and no signal, when
//   the sound cannot even be started (a missing file). Otherwise they return
//   true and the play later ends with exactly one finished():
//     Completed  it ran to its end;
//     Stopped    stop() or a newer play cut it short (emitted from within that call);
//     Failed     it could not be decoded or played (failed() comes first, with the reason).
// - isPlaying() is true from an accepted play until its finished().
// - Without an audio device a play runs silently to its end.
//
// Both players of the suite, this one and the media player with transport
// controls (MediaTransport.h), have their files played by a PlayEngine.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <vector>

namespace langyu::platform {

class AudioPlayer : public QObject {
  Q_OBJECT

 public:
  enum class End { Completed, Stopped, Failed };
  Q_ENUM(End)

  using QObject::QObject;
  ~AudioPlayer() override = default;

  virtual bool play(const QString& path) = 0;
  // 16-bit signed samples, interleaved when there are several channels.
  virtual bool playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) = 0;
  virtual void stop() = 0;
  virtual bool isPlaying() const = 0;
  virtual QString lastError() const = 0;

 signals:
  void finished(langyu::platform::AudioPlayer::End end);
  void failed(const QString& reason);
};

// What plays the files for a player: one play at a time. The caller numbers
// each play it starts, and every report names the play it belongs to, so a
// report that arrives late from a play that was since replaced or stopped is
// known for what it is.
// - A play ends with at most one ended(), which never comes from within a call.
// - start() replaces the play under way and stop() ends it; neither reports
//   the end of that play.
class PlayEngine : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~PlayEngine() override = default;

  // Plays the file from `fromMs` milliseconds on.
  virtual void start(quint64 play, const QString& path, qint64 fromMs) = 0;
  virtual void pause() = 0;
  virtual void resume() = 0;
  virtual void seek(qint64 milliseconds) = 0;
  virtual void stop() = 0;

 signals:
  // The play ran to its end (`failure` empty), or it could not be played
  // (`failure` says why, in words for the user).
  void ended(quint64 play, const QString& failure);
  void positionChanged(quint64 play, qint64 milliseconds);
  void durationChanged(quint64 play, qint64 milliseconds);
};

}  // namespace langyu::platform
