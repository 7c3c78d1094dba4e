/*
 * Turns clock readings into display digits and keeps the button states. It runs no timer itself:
 * the owner calls tick() while timerOn() holds.
 */
#include "utilities/Stopwatch.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace langyu::clock {

StopwatchDigits stopwatchDigits(float elapsedSeconds) {
  // Written this way, the test also catches NaN.
  if (!(elapsedSeconds > 0)) return {};
  long long whole = 0;
  int hundredths = 0;
  // From here on %.7g would switch to an exponent, as in "1e+07", which the branch below takes for
  // a tiny value.
  if (elapsedSeconds >= 1e7f) {
    // Seven significant digits hold no fraction any more.
    whole = static_cast<long long>(elapsedSeconds);
  } else {
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(elapsedSeconds));
    const std::string written(text);
    if (written.find('e') != std::string::npos) {
      // Below 0.0001: no whole second and no hundredth.
      return {};
    }
    // Digits are cut off, not rounded again: 83.456 is split into 83 and "45600", giving 1 minute,
    // 23 seconds and 45 hundredths.
    const std::size_t point = written.find('.');
    whole = std::stoll(written.substr(0, point));
    if (point != std::string::npos) {
      const std::string fraction = written.substr(point + 1) + "00";
      hundredths = (fraction[0] - '0') * 10 + (fraction[1] - '0');
    }
  }
  const int seconds = static_cast<int>(whole % 60);
  return {static_cast<int>((whole - seconds) / 60), seconds, hundredths};
}

QString twoOrMoreDigits(int value) {
  // Every tick asks for a hundredth: the two-digit texts are made once and
  // shared from then on.
  static const std::array<QString, 100> kTwoDigits = [] {
    std::array<QString, 100> texts;
    for (int i = 0; i < 100; ++i) texts[static_cast<std::size_t>(i)] = QString::number(i).rightJustified(2, u'0');
    return texts;
  }();
  if (value >= 0 && value < 100) return kTwoDigits[static_cast<std::size_t>(value)];
  return QString::number(value).rightJustified(2, u'0');
}

Stopwatch::Stopwatch(SteadyClock steadyMsecs) : steadyMsecs_(std::move(steadyMsecs)) {}

void Stopwatch::startMeasurement() {
  timerOn_ = true;
  startMark_ = steadyMsecs_();
  buttons_.startMeasurement = false;
  buttons_.resume = true;
  buttons_.stop = true;
  buttons_.reset = false;
}

void Stopwatch::stop() {
  timerOn_ = false;
  buttons_.reset = true;
}

// Time spent stopped still counts: stopping at 5 s and resuming 10 s later continues at 15 s.
void Stopwatch::resume() { timerOn_ = true; }

void Stopwatch::reset() {
  buttons_.startMeasurement = true;
  buttons_.resume = false;
  shown_ = {};
}

StopwatchWrites Stopwatch::tick() {
  // Subtracting as integers first keeps the precision that a large clock reading would lose in a
  // float.
  const float elapsed = static_cast<float>(static_cast<double>(steadyMsecs_() - startMark_) / 1000.0);
  const StopwatchDigits now = stopwatchDigits(elapsed);
  StopwatchWrites writes;
  writes.hundredths = twoOrMoreDigits(now.hundredths);
  // shown_ must still hold the previous digits here, so it is updated last.
  if (now.seconds != shown_.seconds) writes.seconds = twoOrMoreDigits(now.seconds);
  if (now.minutes != shown_.minutes) writes.minutes = twoOrMoreDigits(now.minutes);
  shown_ = now;
  return writes;
}

}  // namespace langyu::clock
