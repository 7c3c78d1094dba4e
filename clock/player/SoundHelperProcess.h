#pragma once
// Clock's songs and sounds played in a process of their own, the sound helper
// clock-sound: a PlayEngine for the song player, the chime and the talking
// clock. The media back end (Qt Multimedia with GStreamer) takes some tens of
// megabytes that a process never gives back once it has loaded it; in the
// helper they go back to the system when the helper ends.
//
// The helper starts with the first play and is told to end once nothing has
// played for `idleEndMs` (the next song of a list starts in the same helper).
// A helper that cannot be started, or that ends while it plays, ends the play
// as one that could not be played. Messages: SoundHelperProtocol.h.

#include <QString>
#include <QTimer>

#include <optional>

#include "platform/audio/AudioPlayer.h"

class QProcess;

namespace langyu::clock {

namespace sound {
struct Command;
}

class SoundHelperProcess final : public platform::PlayEngine {
 public:
  static constexpr int kIdleEndMs = 3000;

  // `program`: the helper's program file.
  explicit SoundHelperProcess(QString program, int idleEndMs = kIdleEndMs, QObject* parent = nullptr);
  ~SoundHelperProcess() override;

  void start(quint64 play, const QString& path, qint64 fromMs) override;
  void pause() override;
  void resume() override;
  void seek(qint64 milliseconds) override;
  void stop() override;

  // The helper's process id while it runs; 0 otherwise.
  qint64 processId() const;

 private:
  bool startHelper();
  void send(const sound::Command& command);
  void readReports();
  void playOver();
  void endHelper();
  void helperEnded(QProcess* helper);

  QString program_;
  QProcess* helper_ = nullptr;
  QTimer idle_;
  std::optional<quint64> playing_;  // the play under way, until it ends or is stopped
};

}  // namespace langyu::clock
