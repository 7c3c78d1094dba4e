/*
 * Plays one sound at a time, from a file or from PCM samples first written to a temporary wav
 * file. Both ways meet in startFile(), which sets playing_; stopping, reaching the end and errors
 * all pass through end(), which clears it and emits finished. Starting a new sound first ends the
 * old one as Stopped.
 */
#include "platform/MediaAudioPlayer.h"

#include <QAudioOutput>
#include <QDir>
#include <QFileInfo>
#include <QMediaPlayer>
#include <QTemporaryFile>
#include <QUrl>

#include "platform/WavFile.h"

namespace langyu::platform {
namespace {

void preferGStreamer() {
  if (qEnvironmentVariableIsEmpty("QT_MEDIA_BACKEND")) qputenv("QT_MEDIA_BACKEND", "gstreamer");
}

}  // namespace

MediaAudioPlayer::MediaAudioPlayer(std::optional<std::string> audioLogPath, QObject* parent)
    : AudioPlayer(parent) {
  if (audioLogPath) log_.emplace(*audioLogPath);
  // Has to come before the QMediaPlayer is made, because Qt Multimedia picks its backend once, on
  // first use.
  preferGStreamer();
  player_ = new QMediaPlayer(this);
  output_ = new QAudioOutput(this);
  player_->setAudioOutput(output_);
  connect(player_, &QMediaPlayer::mediaStatusChanged, this, &MediaAudioPlayer::onStatusChanged);
  connect(player_, &QMediaPlayer::errorOccurred, this,
          [this](QMediaPlayer::Error, const QString& text) { fail(text.isEmpty() ? QStringLiteral("无法播放") : text); });
}

MediaAudioPlayer::~MediaAudioPlayer() {
  // No signals to whoever is being destroyed with us.
  player_->disconnect(this);
  player_->stop();
}

bool MediaAudioPlayer::play(const QString& path) {
  if (log_) log_->append("play", singleLine(path.toStdString()));
  end(End::Stopped);
  const QFileInfo file(path);
  if (path.isEmpty() || !file.isFile() || !file.isReadable()) {
    lastError_ = QStringLiteral("找不到文件：") + path;
    return false;
  }
  return startFile(file.absoluteFilePath());
}

bool MediaAudioPlayer::playPcm(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
  end(End::Stopped);
  player_->stop();
  player_->setSource(QUrl());  // let go of the previous temporary file before it is removed
  pcmFile_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/langyu-sound-XXXXXX.wav"));
  const std::string bytes = wavFileBytes(samples, sampleRate, channels);
  // The player opens the file by name, so the samples must have left QTemporaryFile's buffer: a
  // short write or a failed flush counts as failure.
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
  player_->stop();
  player_->setSource(QUrl::fromLocalFile(path));
  // Set before play(), so that an error reported from inside that call gets past the check in
  // fail().
  playing_ = true;
  player_->play();
  return true;
}

void MediaAudioPlayer::stop() {
  if (log_) log_->append("stop");
  player_->stop();
  end(End::Stopped);
}

void MediaAudioPlayer::end(End how) {
  if (!playing_) return;
  // Cleared before the signal, so a slot that starts another sound is not undone here, and a
  // second call for the same sound reports nothing.
  playing_ = false;
  emit finished(how);
}

// One bad file can arrive both as errorOccurred and as InvalidMedia; the first report wins, as
// playing_ is false by the second. Listeners get failed, then finished with End::Failed.
void MediaAudioPlayer::fail(const QString& reason) {
  if (!playing_) return;
  lastError_ = reason;
  player_->stop();
  emit failed(reason);
  end(End::Failed);
}

void MediaAudioPlayer::onStatusChanged() {
  switch (player_->mediaStatus()) {
    case QMediaPlayer::EndOfMedia: end(End::Completed); break;
    case QMediaPlayer::InvalidMedia: fail(QStringLiteral("无法识别的声音文件")); break;
    default: break;
  }
}

std::unique_ptr<AudioPlayer> makeAudioPlayer(const TestSwitches& switches) {
  return std::make_unique<MediaAudioPlayer>(switches.audioLog);
}

}  // namespace langyu::platform
