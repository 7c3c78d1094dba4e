#include "app/FormTimer.h"

namespace langyu::lumora {

FormTimer::FormTimer(int intervalMs, std::function<void()> onTimer, QObject* parent)
    : QObject(parent), interval_(intervalMs) {
  connect(&timer_, &QTimer::timeout, this, std::move(onTimer));
}

void FormTimer::setEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  apply();
}

void FormTimer::setInterval(int intervalMs) {
  if (intervalMs == interval_) return;
  interval_ = intervalMs;
  timer_.stop();
  apply();
}

void FormTimer::apply() {
  if (enabled_ && interval_ > 0) {
    if (!timer_.isActive()) timer_.start(interval_);
  } else {
    timer_.stop();
  }
}

}  // namespace langyu::lumora
