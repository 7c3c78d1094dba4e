/*
 * Plays sound files, and PCM samples by way of a temporary WAV file, through Qt's media player.
 * MediaAudioPlayer keeps the contract with its callers and numbers each play; the engine does the
 * playing and reports the end under that number. Reports arrive later through the event loop, so
 * `play_` and `playing_` together decide whether one still matters. Both classes rely on the event
 * loop of their thread running.
 */
#include "platform/audio/MediaAudioPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QPointer>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/audio/WavFile.h"

namespace langyu::platform {
namespace {

class QtPlayEngine final : public PlayEngine {
 public:
  QtPlayEngine() {
    // The ffmpeg backend crashes without an audio device.
    if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
  }
  ~QtPlayEngine() override { drop(); }

  void start(quint64 play, const QString& path, qint64 fromMs) override {
    // Dropping the old player first cuts its connections, so it cannot report under the new
    // number.
    drop();
    play_ = play;
    ended_ = false;
    // A media player that once failed is not used again: GStreamer would
    // report its failure again, against the next file.
    player_ = new QMediaPlayer(this);
    player_->setAudioOutput(new QAudioOutput(player_));
    // The lambda captures `play` by value, so a report carries the number of the play it was
    // connected for, not the current one.
    connect(player_, &QMediaPlayer::mediaStatusChanged, this, [this, play](QMediaPlayer::MediaStatus status) {
      if (status == QMediaPlayer::EndOfMedia) end(play, QString());
      if (status == QMediaPlayer::InvalidMedia) end(play, QStringLiteral("无法识别的声音文件"));
    });
    connect(player_, &QMediaPlayer::errorOccurred, this, [this, play](QMediaPlayer::Error error) {
      end(play, error == QMediaPlayer::AccessDeniedError ? QStringLiteral("没有读取这个声音文件的权限")
                                                         : QStringLiteral("无法识别的声音文件"));
    });
    connect(player_, &QMediaPlayer::positionChanged, this, [this, play](qint64 ms) { emit positionChanged(play, ms); });
    connect(player_, &QMediaPlayer::durationChanged, this, [this, play](qint64 ms) { emit durationChanged(play, ms); });
    player_->setSource(QUrl::fromLocalFile(path));
    if (fromMs > 0) player_->setPosition(fromMs);
    player_->play();
  }

  void pause() override {
    if (player_) player_->pause();
  }
  void resume() override {
    if (player_) player_->play();
  }
  void seek(qint64 milliseconds) override {
    if (player_) player_->setPosition(milliseconds);
  }
  void stop() override { drop(); }

 private:
  // Once per play, from the event loop: the caller may start the next play
  // at once, and must not do so inside one of the media player's signals.
  void end(quint64 play, const QString& failure) {
    // One failure can arrive both as InvalidMedia and as errorOccurred; `ended_` lets only the
    // first through.
    if (play != play_ || ended_) return;
    ended_ = true;
    // A stop() or start() may come before this queued report is delivered. It is still emitted
    // then, so receivers have to check it against their own state.
    QMetaObject::invokeMethod(this, [this, play, failure] { emit ended(play, failure); }, Qt::QueuedConnection);
  }

  void drop() {
    if (!player_) return;
    // Disconnecting comes before stop(), so that status changes caused by stopping are not taken
    // for an end of the play.
    player_->disconnect(this);
    player_->stop();
    player_->deleteLater();  // this may run inside one of its signals
    player_ = nullptr;
  }

  QPointer<QMediaPlayer> player_;
  quint64 play_ = 0;
  bool ended_ = false;
};

}  // namespace

std::unique_ptr<PlayEngine> makeQtPlayEngine() { return std::make_unique<QtPlayEngine>(); }

MediaAudioPlayer::MediaAudioPlayer(std::unique_ptr<PlayEngine> engine, std::optional<std::string> audioLogPath,
                                   QObject* parent)
    : AudioPlayer(parent), engine_(std::move(engine)) {
  if (audioLogPath) log_.emplace(*audioLogPath);
  connect(engine_.get(), &PlayEngine::ended, this, &MediaAudioPlayer::onEnded);
}

MediaAudioPlayer::MediaAudioPlayer(std::optional<std::string> audioLogPath, QObject* parent)
    : MediaAudioPlayer(makeQtPlayEngine(), std::move(audioLogPath), parent) {}

MediaAudioPlayer::~MediaAudioPlayer() {
  // No signals to whoever is being destroyed with us.
  engine_->disconnect(this);
  // Stopped here explicitly while the members still exist; `pcmFile_`, which the engine may be
  // reading, is destroyed with them afterwards.
  engine_->stop();
}

bool MediaAudioPlayer::play(const QString& path) {
  if (log_) log_->append("play", singleLine(path.toStdString()));
  // The previous play is finished as Stopped even when the new file turns out to be missing; the
  // engine is then stopped below, or the old sound would run on.
  end(End::Stopped);
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile() || !file.isReadable()) {
    engine_->stop();
    lastError_ = QStringLiteral("找不到文件：") + path;
    return false;
  }
  return startFile(file.absoluteFilePath());
}

bool MediaAudioPlayer::playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
  end(End::Stopped);
  engine_->stop();  // lets go of the previous temporary file before it is removed
  // The file is removed when this object is replaced or destroyed, so it is kept in a member while
  // the engine plays from it.
  pcmFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/langyu-sound-XXXXXX.wav"));
  const std::string bytes = wavFileBytes(samples, sampleRate, channels);
  // The flush matters because the engine opens the file by name and would not see bytes still in
  // our buffer.
  if (!pcmFile_->open() || pcmFile_->write(bytes.data(), static_cast<qint64>(bytes.size())) !=
                               static_cast<qint64>(bytes.size()) ||
      !pcmFile_->flush()) {
    lastError_ = QStringLiteral("无法写入临时声音文件");
    pcmFile_.reset();
    return false;
  }
  return startFile(pcmFile_->fileName());
}

bool MediaAudioPlayer::startFile(const QString& path) {
  lastError_.clear();
  playing_ = true;
  // The number rises before the engine starts, so reports of earlier plays no longer match.
  engine_->start(++play_, path, 0);
  return true;
}

void MediaAudioPlayer::stop() {
  if (log_) log_->append("stop");
  // The engine stops before finished() goes out, so a listener that starts a new sound from that
  // signal does not have it cut off here.
  engine_->stop();
  end(End::Stopped);
}

void MediaAudioPlayer::end(End how) {
  if (!playing_) return;
  // Cleared before the signal, so that listeners see isPlaying() as false and a second end() for
  // the same play does nothing.
  playing_ = false;
  emit finished(how);
}

void MediaAudioPlayer::onEnded(quint64 play, const QString& failure) {
  // Both tests are needed. If play 3 ends but play 4 starts before the report arrives, 3 differs
  // from 4 and is ignored; if play 3 was stopped instead, the number still matches and only
  // `playing_` rejects it.
  if (play != play_ || !playing_) return;
  if (failure.isEmpty()) {
    end(End::Completed);
    return;
  }
  // Set before the signal, so that a listener of failed() can already read lastError().
  lastError_ = failure;
  emit failed(failure);
  end(End::Failed);
}

std::unique_ptr<AudioPlayer> makeAudioPlayer(const TestSwitches& switches) {
  return std::make_unique<MediaAudioPlayer>(switches.audioLog);
}

}  // namespace langyu::platform
