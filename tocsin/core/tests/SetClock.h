#pragma once
// A clock that shows the moment the test sets, and stands still in between.

#include <QDateTime>

#include "platform/TimeSource.h"

namespace langyu::tocsin::testing {

class SetClock final : public platform::TimeSource {
 public:
  SetClock() = default;
  explicit SetClock(const QDateTime& start) : now_(start) {}

  QDateTime now() const override { return now_; }
  void set(const QDateTime& now) { now_ = now; }

 private:
  QDateTime now_;
};

}  // namespace langyu::tocsin::testing
