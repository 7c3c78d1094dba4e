#include "platform/audio/MediaTransport.h"

#include <QFileInfo>
#include <QTimer>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/RequestLog.h"

namespace langyu::platform {
namespace {

// The transport's state is kept here; the engine only plays. Each play from
// the beginning is numbered, and the engine's reports of any other play (one
// replaced by another file, one already stopped) change nothing.
class EngineTransport final : public MediaTransport {
 public:
  EngineTransport(std::unique_ptr<PlayEngine> engine, std::optional<std::string> audioLog)
      : engine_(std::move(engine)) {
    if (audioLog) log_.emplace(*audioLog);
    connect(engine_.get(), &PlayEngine::ended, this, &EngineTransport::onEnded);
    connect(engine_.get(), &PlayEngine::positionChanged, this, [this](quint64 play, qint64 ms) {
      if (play == play_ && state_ != State::Stopped) showPosition(ms);
    });
    connect(engine_.get(), &PlayEngine::durationChanged, this, [this](quint64 play, qint64 ms) {
      if (play == play_) showDuration(ms);
    });
  }

  ~EngineTransport() override {
    engine_->disconnect(this);
    engine_->stop();
  }

  void open(const QString& path) override {
    const State before = state_;
    ++play_;  // whatever the previous file still reports is stale now
    engine_->stop();
    file_ = path;
    startAt_ = 0;
    showPosition(0);
    showDuration(0);
    // The previous file goes without a report; a player that was playing
    // and plays the new file at once has not changed its state.
    state_ = autoStart_ && before == State::Playing ? State::Playing : State::Stopped;
    if (autoStart_ && !file_.isEmpty()) startFromBeginning();
    emit fileOpened(path);
  }

  QString fileName() const override { return file_; }
  void setAutoStart(bool on) override { autoStart_ = on; }
  bool autoStart() const override { return autoStart_; }

  void play() override {
    if (file_.isEmpty() || state_ == State::Playing) return;
    if (state_ == State::Paused) {
      engine_->resume();
      change(State::Playing);
      return;
    }
    startFromBeginning();
  }

  void pause() override {
    if (state_ != State::Playing) return;
    engine_->pause();
    change(State::Paused);
  }

  void stop() override {
    if (log_) log_->append("stop");
    engine_->stop();
    startAt_ = 0;
    showPosition(0);
    change(State::Stopped);
  }

  State state() const override { return state_; }
  qint64 position() const override { return position_; }
  qint64 duration() const override { return duration_; }

  void setPosition(qint64 milliseconds) override {
    if (state_ == State::Stopped) {
      startAt_ = milliseconds;  // the next play starts there
    } else {
      engine_->seek(milliseconds);
    }
    showPosition(milliseconds);
  }

 private:
  void startFromBeginning() {
    if (log_) log_->append("play", singleLine(file_.toStdString()));
    const quint64 play = ++play_;
    const QFileInfo file(file_);
    if (file.isFile()) {
      engine_->start(play, file.absoluteFilePath(), startAt_);
    } else {
      // A file that is gone plays as a play that ends at once.
      engine_->stop();
      QTimer::singleShot(0, this, [this, play] { onEnded(play, QStringLiteral("找不到文件")); });
    }
    startAt_ = 0;
    change(State::Playing);
  }

  void onEnded(quint64 play, const QString&) {
    if (play != play_ || state_ == State::Stopped) return;
    showPosition(0);
    change(State::Stopped);
  }

  void change(State now) {
    if (now == state_) return;
    const State old = state_;
    state_ = now;
    emit playStateChange(old, now);
  }

  void showPosition(qint64 ms) {
    if (ms == position_) return;
    position_ = ms;
    emit positionChanged(ms);
  }

  void showDuration(qint64 ms) {
    if (ms == duration_) return;
    duration_ = ms;
    emit durationChanged(ms);
  }

  std::unique_ptr<PlayEngine> engine_;
  std::optional<RequestLog> log_;
  QString file_;
  bool autoStart_ = true;
  State state_ = State::Stopped;
  quint64 play_ = 0;
  qint64 startAt_ = 0;
  qint64 position_ = 0;
  qint64 duration_ = 0;
};

}  // namespace

std::unique_ptr<MediaTransport> makeMediaTransport(std::unique_ptr<PlayEngine> engine,
                                                   std::optional<std::string> audioLogPath) {
  return std::make_unique<EngineTransport>(std::move(engine), std::move(audioLogPath));
}

std::unique_ptr<MediaTransport> makeMediaTransport(const TestSwitches& switches) {
  return makeMediaTransport(makeQtPlayEngine(), switches.audioLog);
}

}  // namespace langyu::platform
