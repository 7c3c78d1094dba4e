#include "faces/SecondTimer.h"

namespace langyu::faces {

SecondTimer::SecondTimer(const langyu::platform::TimeSource& time, std::function<void(const QDateTime&)> show)
    : time_(time), show_(std::move(show)), jumps_([this] { clockJumped(); }) {
  timer_.setSingleShot(true);
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
}

void SecondTimer::startNow() {
  stop();
  tick();
}

void SecondTimer::startAfter(int delayMs) {
  stop();
  timer_.start(delayMs);
}

void SecondTimer::stop() {
  timer_.stop();
  aimed_ = false;
  aim_.forget();
}

void SecondTimer::tick() {
  aimed_ = true;
  const qint64 reading = time_.nowMSecsSinceEpoch();
  const SecondAim::Tick tick = aim_.tick(reading);
  timer_.start(int(tick.nextTickInMs));
  // Turned into a local time only when it is shown.
  if (tick.showsNewSecond) show_(QDateTime::fromMSecsSinceEpoch(reading));
}

void SecondTimer::clockJumped() {
  // The armed tick counts machine time; the clock it aims at has moved.
  if (aimed_) tick();
}

}  // namespace langyu::faces
