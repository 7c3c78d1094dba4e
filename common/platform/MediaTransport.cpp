#include "platform/MediaTransport.h"

#include <QAudioOutput>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QUrl>

#include <optional>

#include "platform/RequestLog.h"

namespace langyu::platform {
namespace {

class QtMediaTransport final : public MediaTransport {
 public:
  explicit QtMediaTransport(std::optional<std::string> audioLog) {
    if (audioLog) log_.emplace(*audioLog);
    // The ffmpeg backend crashes without an audio device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
    player_ = new QMediaPlayer(this);
    output_ = new QAudioOutput(this);
    player_->setAudioOutput(output_);
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, &QtMediaTransport::onStatusChanged);
    connect(player_, &QMediaPlayer::errorOccurred, this, [this] { endPlay(); });
    connect(player_, &QMediaPlayer::positionChanged, this, &MediaTransport::positionChanged);
    connect(player_, &QMediaPlayer::durationChanged, this, &MediaTransport::durationChanged);
  }

  ~QtMediaTransport() override {
    player_->disconnect(this);
    player_->stop();
  }

  void open(const QString& path) override {
    const State before = state_;
    player_->stop();
    file_ = path;
    player_->setSource(QFileInfo(path).isFile() ? QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()) : QUrl());
    // The previous file goes without a report; a player that was playing
    // and plays the new file at once has not changed its state.
    state_ = autoStart_ && before == State::Playing ? State::Playing : State::Stopped;
    if (autoStart_ && !file_.isEmpty()) start(true);
    emit fileOpened(path);
  }

  QString fileName() const override { return file_; }
  void setAutoStart(bool on) override { autoStart_ = on; }
  bool autoStart() const override { return autoStart_; }

  void play() override {
    if (file_.isEmpty() || state_ == State::Playing) return;
    start(state_ == State::Stopped);
  }

  void pause() override {
    if (state_ != State::Playing) return;
    player_->pause();
    change(State::Paused);
  }

  void stop() override {
    if (log_) log_->append("stop");
    player_->stop();
    change(State::Stopped);
  }

  State state() const override { return state_; }
  qint64 position() const override { return player_->position(); }
  qint64 duration() const override { return player_->duration(); }
  void setPosition(qint64 milliseconds) override { player_->setPosition(milliseconds); }

 private:
  // Plays the file, from its beginning or on from a pause.
  void start(bool fromBeginning) {
    if (fromBeginning && log_) log_->append("play", singleLine(file_.toStdString()));
    if (player_->source().isEmpty()) {
      // A file that is gone plays as a play that ends at once.
      change(State::Playing);
      change(State::Stopped);
      return;
    }
    player_->play();
    change(State::Playing);
  }

  void change(State now) {
    if (now == state_) return;
    const State old = state_;
    state_ = now;
    emit playStateChange(old, now);
  }

  void endPlay() {
    if (state_ == State::Stopped) return;
    player_->stop();
    change(State::Stopped);
  }

  // The status as it is now, not as it was when reported: a report from a
  // file that has since been replaced must not end the new one.
  void onStatusChanged() {
    const QMediaPlayer::MediaStatus status = player_->mediaStatus();
    if (status == QMediaPlayer::EndOfMedia || status == QMediaPlayer::InvalidMedia) endPlay();
  }

  std::optional<RequestLog> log_;
  QMediaPlayer* player_;
  QAudioOutput* output_;
  QString file_;
  bool autoStart_ = true;
  State state_ = State::Stopped;
};

}  // namespace

std::unique_ptr<MediaTransport> makeMediaTransport(const TestSwitches& switches) {
  return std::make_unique<QtMediaTransport>(switches.audioLog);
}

}  // namespace langyu::platform
