#pragma once
// A media player with transport controls: one file at a time, opened by name,
// played, paused, stopped and positioned, telling when its play state changes.
// The song player drives it; its buttons and position bar show its state.
//
// Contract, for every backend:
// - open() replaces the file. The player then plays it at once when auto-start
//   is on, and stays stopped otherwise. Opening never reports the previous
//   file's end: a report of the Stopped state always means that a play ended
//   (it ran to its end, stop() was called, or the file could not be played).
// - A file that cannot be played (gone, empty, not a sound) plays as a play
//   that ends at once: Playing, then one report of Stopped from the event loop.
// - playStateChange(old, new) comes whenever the state changes, after the
//   state has changed; state() already gives the new state.
// - play() on a stopped file starts it from the beginning (or from the
//   position set); on a paused file it resumes. Without a file it does nothing.
// - stop() returns to the beginning of the file.
// - Positions and durations are in milliseconds; the duration is 0 until known.

#include <QObject>
#include <QString>

#include <memory>
#include <optional>
#include <string>

#include "switches/TestSwitches.h"

namespace langyu::platform {

class PlayEngine;

class MediaTransport : public QObject {
  Q_OBJECT

 public:
  enum class State { Stopped, Paused, Playing };
  Q_ENUM(State)

  using QObject::QObject;
  ~MediaTransport() override = default;

  virtual void open(const QString& path) = 0;
  virtual QString fileName() const = 0;
  virtual void setAutoStart(bool on) = 0;
  virtual bool autoStart() const = 0;

  virtual void play() = 0;
  virtual void pause() = 0;
  virtual void stop() = 0;
  virtual State state() const = 0;

  virtual qint64 position() const = 0;
  virtual qint64 duration() const = 0;
  virtual void setPosition(qint64 milliseconds) = 0;

 signals:
  void playStateChange(langyu::platform::MediaTransport::State oldState,
                       langyu::platform::MediaTransport::State newState);
  void fileOpened(const QString& path);
  void positionChanged(qint64 milliseconds);
  void durationChanged(qint64 milliseconds);
};

// The transport over `engine`, auto-start on. With an audio log
// (LANGYU_AUDIO_LOG) every play that starts a file from its beginning is
// logged as "play <path>" and every stop() as "stop"; pausing and resuming
// are not logged.
std::unique_ptr<MediaTransport> makeMediaTransport(std::unique_ptr<PlayEngine> engine,
                                                   std::optional<std::string> audioLogPath);

// The same over Qt Multimedia in this process (makeQtPlayEngine), logging to
// the audio log of `switches`.
std::unique_ptr<MediaTransport> makeMediaTransport(const TestSwitches& switches);

}  // namespace langyu::platform
