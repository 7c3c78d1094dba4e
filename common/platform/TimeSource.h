#pragma once
// The suite's clock. Every program asks it for the local date and time, so
// that LANGYU_FAKE_NOW can move the whole program to another moment: the clock
// then starts at that local time when the process starts and runs on in real
// time from there.

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <string_view>

#include "switches/TestSwitches.h"

namespace langyu::platform {

class TimeSource {
 public:
  virtual ~TimeSource() = default;
  virtual QDateTime now() const = 0;  // local time
  // The same moment in milliseconds since the epoch, without the time-zone
  // work of a local time: what the face timers aim with at every tick.
  virtual qint64 nowMSecsSinceEpoch() const { return now().toMSecsSinceEpoch(); }
};

class SystemTimeSource final : public TimeSource {
 public:
  QDateTime now() const override;
  qint64 nowMSecsSinceEpoch() const override;
};

// Starts at `start` at the moment the process started, then runs in real time,
// sleep included (changes of the system clock do not move it). Its seconds
// turn when the system clock's do, so a fake time begins its seconds as
// precisely as the real one.
class FakeTimeSource final : public TimeSource {
 public:
  explicit FakeTimeSource(const QDateTime& start);
  QDateTime now() const override;
  qint64 nowMSecsSinceEpoch() const override;

 private:
  qint64 startMs_;
};

// Calls `onJump` from the event loop whenever the clocks may have jumped: the
// system clock was set (a time sync, the user) or the machine woke from sleep.
// Neither is seen by a timer, which counts time only while the machine runs.
class ClockJumpWatch {
 public:
  explicit ClockJumpWatch(std::function<void()> onJump);
  ~ClockJumpWatch();
  ClockJumpWatch(const ClockJumpWatch&) = delete;
  ClockJumpWatch& operator=(const ClockJumpWatch&) = delete;

 private:
  struct Backend;
  std::unique_ptr<Backend> backend_;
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
