#pragma once
// A media player that plays nothing: it keeps the transport contract and
// writes down what it was asked ("open <path>", "play", "stop"). finishSong()
// ends the song that plays, as its end would.

#include <QStringList>

#include "platform/audio/MediaTransport.h"

namespace langyu::clock::testing {

class FakeTransport final : public platform::MediaTransport {
 public:
  QStringList requests;

  void open(const QString& path) override {
    requests << QStringLiteral("open ") + path;
    file_ = path;
    if (autoStart_ && state_ == State::Playing) {
      requests << QStringLiteral("play");  // on with the new file, no report
    } else {
      state_ = State::Stopped;
      if (autoStart_) play();
    }
    emit fileOpened(path);
  }
  QString fileName() const override { return file_; }
  void setAutoStart(bool on) override { autoStart_ = on; }
  bool autoStart() const override { return autoStart_; }
  void play() override {
    if (file_.isEmpty() || state_ == State::Playing) return;
    requests << QStringLiteral("play");
    change(State::Playing);
  }
  void pause() override {
    if (state_ == State::Playing) change(State::Paused);
  }
  void stop() override {
    requests << QStringLiteral("stop");
    change(State::Stopped);
  }
  State state() const override { return state_; }
  qint64 position() const override { return 0; }
  qint64 duration() const override { return 0; }
  void setPosition(qint64) override {}

  void finishSong() {
    if (state_ == State::Playing) change(State::Stopped);
  }

 private:
  void change(State now) {
    if (now == state_) return;
    const State old = state_;
    state_ = now;
    emit playStateChange(old, now);
  }

  QString file_;
  bool autoStart_ = true;
  State state_ = State::Stopped;
};

}  // namespace langyu::clock::testing
