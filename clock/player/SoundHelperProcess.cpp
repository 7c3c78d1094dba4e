/*
 * Turns play requests into lines written to a child process, and the lines it prints into
 * PlayEngine signals. start() launches a helper if none is held, notes the play under way and
 * stops the idle timer; an end, a failure or stop() clears the play and starts the timer, whose
 * timeout closes the helper's input. helper_ is only the helper in use: one told to end stays a
 * child object until it finishes, and its reports are dropped.
 */
#include "player/SoundHelperProcess.h"

#include <QProcess>

#include "player/SoundHelperProtocol.h"

namespace langyu::clock {
namespace {

constexpr int kStartWaitMs = 5000;
constexpr int kEndingWaitMs = 2000;

}  // namespace

SoundHelperProcess::SoundHelperProcess(QString program, int idleEndMs, QObject* parent)
    : PlayEngine(parent), program_(std::move(program)) {
  idle_.setSingleShot(true);
  idle_.setInterval(idleEndMs);
  connect(&idle_, &QTimer::timeout, this, &SoundHelperProcess::endHelper);
}

SoundHelperProcess::~SoundHelperProcess() {
  // Closing its input ends a helper, the one in use and any still ending.
  for (QProcess* helper : findChildren<QProcess*>(Qt::FindDirectChildrenOnly)) {
    // Disconnected first, because waiting can deliver finished, which would run helperEnded() on
    // an object being destroyed.
    helper->disconnect(this);
    helper->closeWriteChannel();
    if (!helper->waitForFinished(kEndingWaitMs)) {
      helper->kill();
      helper->waitForFinished(kEndingWaitMs);
    }
  }
}

qint64 SoundHelperProcess::processId() const { return helper_ ? helper_->processId() : 0; }

void SoundHelperProcess::start(quint64 play, const QString& path, qint64 fromMs) {
  idle_.stop();
  playing_ = play;
  if (!helper_ && !startHelper()) {
    playing_.reset();
    const QString reason = QStringLiteral("无法启动声音程序 %1").arg(program_);
    // Queued, so the caller hears of the failure only after start() has returned, never from
    // inside its own call.
    QMetaObject::invokeMethod(this, [this, play, reason] { emit ended(play, reason); }, Qt::QueuedConnection);
    return;
  }
  send({sound::Command::Kind::Start, play, fromMs, path});
}

void SoundHelperProcess::pause() {
  if (playing_) send({sound::Command::Kind::Pause, 0, 0, {}});
}

void SoundHelperProcess::resume() {
  if (playing_) send({sound::Command::Kind::Resume, 0, 0, {}});
}

void SoundHelperProcess::seek(qint64 milliseconds) {
  if (playing_) send({sound::Command::Kind::Seek, 0, milliseconds, {}});
}

void SoundHelperProcess::stop() {
  if (!playing_) return;
  send({sound::Command::Kind::Stop, 0, 0, {}});
  playOver();
}

bool SoundHelperProcess::startHelper() {
  auto* helper = new QProcess(this);
  helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
  connect(helper, &QProcess::readyReadStandardOutput, this, &SoundHelperProcess::readReports);
  connect(helper, &QProcess::finished, this, [this, helper] { helperEnded(helper); });
  helper->start(program_, {});
  // Blocks the caller for up to five seconds, so that start() knows at once whether there is a
  // helper to write to.
  if (!helper->waitForStarted(kStartWaitMs)) {
    delete helper;
    return false;
  }
  helper_ = helper;
  return true;
}

void SoundHelperProcess::send(const sound::Command& command) {
  if (helper_) helper_->write(sound::commandLine(command));
}

void SoundHelperProcess::readReports() {
  auto* helper = qobject_cast<QProcess*>(sender());
  // A report that has arrived only in part stays in the buffer until the rest of its line comes.
  while (helper && helper->canReadLine()) {
    const auto report = sound::parseReport(QString::fromUtf8(helper->readLine()).trimmed());
    if (!report || helper != helper_) continue;
    switch (report->kind) {
      case sound::Report::Kind::Ended:
      case sound::Report::Kind::Failed:
        // A late report must not end a newer play: with play 5 under way, "ended 4" is passed on
        // but leaves 5 in place. playOver() comes before the signal because a listener may start
        // the next song from it, and clearing afterwards would wipe out that new play.
        if (playing_ == report->play) playOver();
        emit ended(report->play, report->kind == sound::Report::Kind::Failed ? report->reason : QString());
        break;
      case sound::Report::Kind::Position: emit positionChanged(report->play, report->milliseconds); break;
      case sound::Report::Kind::Duration: emit durationChanged(report->play, report->milliseconds); break;
    }
  }
}

void SoundHelperProcess::playOver() {
  playing_.reset();
  idle_.start();
}

void SoundHelperProcess::endHelper() {
  if (playing_ || !helper_) return;
  // It ends once it has read what it was told; a new play starts a new one.
  QProcess* ending = std::exchange(helper_, nullptr);
  ending->closeWriteChannel();
}

void SoundHelperProcess::helperEnded(QProcess* helper) {
  // Deleted later, since this runs inside a signal of the process itself.
  helper->deleteLater();
  if (helper != helper_) return;
  helper_ = nullptr;
  // Emptied before the signal, so a listener can call start() at once and get a new helper. A
  // helper that ends while idle reports nothing.
  if (const std::optional<quint64> play = std::exchange(playing_, std::nullopt)) {
    emit ended(*play, QStringLiteral("声音程序意外结束"));
  }
}

}  // namespace langyu::clock
