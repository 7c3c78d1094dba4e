#pragma once
// The suite's clock. Every program asks it for the local date and time, so
// that LANGYU_FAKE_NOW can move the whole program to another moment: the clock
// then starts at that local time when the process starts and runs on in real
// time from there.

#include <QDateTime>

#include <memory>
#include <optional>
#include <string_view>

#include "switches/TestSwitches.h"

namespace langyu::platform {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual QDateTime now() const = 0;  // local time
};

class SystemTimeSource final : public TimeSource {
 public:
  QDateTime now() const override;
};

// Starts at `start` at the moment the process started, then runs in real time
// (a monotonic clock, so changes of the system clock do not move it).
class FakeTimeSource final : public TimeSource {
 public:
  explicit FakeTimeSource(QDateTime start);
  QDateTime now() const override;

 private:
  QDateTime start_;
};

// "YYYY-MM-DD HH:MM:SS" as a local date and time; nothing when the text has
// another shape or names no valid moment.
std::optional<QDateTime> parseFakeNow(std::string_view text);

// The fake clock when the switches ask for one (and its text is valid),
// otherwise the system clock.
std::unique_ptr<TimeSource> makeTimeSource(const TestSwitches& switches);

// The clock of this process, made from the environment at first use.
const TimeSource& processTime();

// "YYYY-MM-DD HH:MM:SS", the form of the fake-clock switch and of log lines.
QString formatLocalTime(const QDateTime& time);

}  // namespace langyu::platform
