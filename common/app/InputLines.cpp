/*
 * Turns a descriptor's readiness into line callbacks: each notification makes one read of up to
 * 4096 bytes, joins it to the kept remainder and hands on every line completed so far.
 */
#include "app/InputLines.h"

#include <unistd.h>

#include <cerrno>

namespace langyu::app {

InputLines::InputLines(int fd, std::function<void(const QString&)> onLine, std::function<void()> onEnd)
    : fd_(fd), onLine_(std::move(onLine)), onEnd_(std::move(onEnd)), notifier_(fd, QSocketNotifier::Read) {
  QObject::connect(&notifier_, &QSocketNotifier::activated, [this] { readSome(); });
}

void InputLines::readSome() {
  char buffer[4096];
  const ssize_t got = ::read(fd_, buffer, sizeof buffer);
  if (got < 0 && (errno == EINTR || errno == EAGAIN)) return;
  if (got <= 0) {
    // A descriptor at its end stays readable, so an enabled notifier would fire again and repeat
    // onEnd_.
    notifier_.setEnabled(false);
    if (!pending_.isEmpty()) onLine_(QString::fromUtf8(pending_));
    pending_.clear();
    onEnd_();
    return;
  }
  pending_.append(buffer, got);
  for (qsizetype end; (end = pending_.indexOf('\n')) >= 0;) {
    QByteArray line = pending_.left(end);
    pending_.remove(0, end + 1);
    if (line.endsWith('\r')) line.chop(1);
    onLine_(QString::fromUtf8(line));
  }
}

}  // namespace langyu::app
