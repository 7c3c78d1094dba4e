#pragma once
// The stopwatch behind Form6: its four buttons, its timer switch and the
// minutes, seconds and hundredths it shows, without any widget.
//
// Elapsed time is read from a steady clock in milliseconds (handed in), so a
// measurement runs on across midnight, for any number of days, and is not
// moved when the system clock is set. The display rule works on that time as
// a single-precision number of seconds.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace langyu::clock {

// The three numbers the display shows for `elapsedSeconds`: the number is
// written with at most seven significant digits, trailing zeros dropped; the
// digits before the point are the whole seconds, the first two after it the
// hundredths (a missing digit counts as 0: 5.3 gives 30).
struct StopwatchDigits {
  int minutes = 0;
  int seconds = 0;     // 0 to 59
  int hundredths = 0;  // 0 to 99
  bool operator==(const StopwatchDigits&) const = default;
};
StopwatchDigits stopwatchDigits(float elapsedSeconds);

// A value as a label shows it: at least two digits, zero-padded.
QString twoOrMoreDigits(int value);

// Which buttons can be pressed.
struct StopwatchButtons {
  bool startMeasurement = true;  // Command1 "开始计时"
  bool resume = false;           // Command4 "开始"
  bool stop = false;             // Command2 "停止"
  bool reset = false;            // Command3 "复位"
  bool operator==(const StopwatchButtons&) const = default;
};

// What one tick writes: the hundredths always, the seconds and minutes only
// when the number they show changes.
struct StopwatchWrites {
  QString hundredths;
  std::optional<QString> seconds;
  std::optional<QString> minutes;
};

class Stopwatch {
 public:
  using SteadyClock = std::function<std::int64_t()>;  // milliseconds, never going back

  explicit Stopwatch(SteadyClock steadyMsecs);

  void startMeasurement();  // "开始计时": a new start mark, the timer on
  void stop();              // "停止": the timer off, the display frozen
  void resume();            // "开始": the timer on again, from the same start mark
  void reset();             // "复位": the display back to zero; the timer keeps its state

  // The timer's tick: what the labels get.
  StopwatchWrites tick();

  bool timerOn() const { return timerOn_; }
  const StopwatchButtons& buttons() const { return buttons_; }
  // The texts the three labels show now.
  QString minutesText() const { return twoOrMoreDigits(shown_.minutes); }
  QString secondsText() const { return twoOrMoreDigits(shown_.seconds); }
  QString hundredthsText() const { return twoOrMoreDigits(shown_.hundredths); }

 private:
  SteadyClock steadyMsecs_;
  std::int64_t startMark_ = 0;
  bool timerOn_ = false;
  StopwatchButtons buttons_;
  StopwatchDigits shown_;
};

}  // namespace langyu::clock
