#include "app/TerminationSignals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

namespace langyu::app {
namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};
int wakePipe[2] = {-1, -1};

extern "C" void onTerminationSignal(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
  errno = saved;
}

void drain(int fd) {
  char bytes[16];
  while (::read(fd, bytes, sizeof bytes) > 0) {
  }
}

// Now for every running loop, and once more from the next loop's first
// round: a signal that came while a dialog ran before main()'s exec() must
// still end that exec(), which starts afresh.
void endEventLoops() {
  QCoreApplication::exit(0);
  QMetaObject::invokeMethod(QCoreApplication::instance(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

}  // namespace

TerminationSignals::TerminationSignals() {
  if (wakePipe[0] < 0 && ::pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = std::make_unique<QSocketNotifier>(wakePipe[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, [] {
    drain(wakePipe[0]);
    endEventLoops();
  });
  struct sigaction action {};
  action.sa_handler = onTerminationSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (const int signal : kSignals) ::sigaction(signal, &action, nullptr);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  for (const int signal : kSignals) std::signal(signal, SIG_DFL);
}

}  // namespace langyu::app
