/*
 * Keeps at most one viewer process and talks to it in text lines over its standard input and
 * output. openPage starts the process if needed and then writes the request; readReports turns the
 * answers into signals.
 */
#include "utilities/PageViewerProcess.h"

#include <QProcess>

#include <utility>

namespace langyu::clock {

namespace {
constexpr int kEndingWaitMs = 2000;
}

PageViewerProcess::PageViewerProcess(QString program, QString programFolder, QObject* parent)
    : QObject(parent), program_(std::move(program)), programFolder_(std::move(programFolder)) {}

PageViewerProcess::~PageViewerProcess() {
  if (!isRunning()) return;
  // Closing its input ends the viewer; one that does not end is stopped.
  process_->closeWriteChannel();
  // Each wait is limited to two seconds, so destruction can block for about four at worst.
  if (!process_->waitForFinished(kEndingWaitMs)) {
    process_->kill();
    process_->waitForFinished(kEndingWaitMs);
  }
}

// A process that is still starting counts as running too.
bool PageViewerProcess::isRunning() const { return process_ && process_->state() != QProcess::NotRunning; }

qint64 PageViewerProcess::processId() const { return isRunning() ? process_->processId() : 0; }

bool PageViewerProcess::openPage(Page page, std::optional<QDateTime> now) {
  if (!isRunning()) {
    delete process_;
    process_ = new QProcess(this);
    process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(process_, &QProcess::readyReadStandardOutput, this, &PageViewerProcess::readReports);
    connect(process_, &QProcess::finished, this, [this] { emit closed(); });
    process_->start(program_, {programFolder_});
    if (!process_->waitForStarted()) {
      // Clearing the pointer lets the next openPage try a fresh start.
      delete std::exchange(process_, nullptr);
      return false;
    }
  }
  QString line = pageWord(page);
  // ISODate text carries a numeric offset such as +08:00 only for a fixed-offset time, not for
  // local time.
  if (now) line += QLatin1Char(' ') + now->toOffsetFromUtc(now->offsetFromUtc()).toString(Qt::ISODate);
  process_->write((line + QLatin1Char('\n')).toUtf8());
  return true;
}

void PageViewerProcess::readReports() {
  // An incomplete line stays buffered until its end arrives.
  while (process_->canReadLine()) {
    const QStringList words = QString::fromUtf8(process_->readLine()).trimmed().split(QLatin1Char(' '));
    if (words.size() == 3 && words[0] == QStringLiteral("drawn")) emit pageDrawn(words[1], words[2].toDouble());
  }
}

}  // namespace langyu::clock
