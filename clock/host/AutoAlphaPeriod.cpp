#include "AutoAlphaPeriod.h"

#include <cmath>

namespace langyu::clock {

namespace {

// The text read as a decimal number, blanks around it allowed ("05000",
// "5000.5", "5e3"); nothing when it is no number.
std::optional<double> decimalNumber(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<QString> autoAlphaPeriodToStore(const QString& typed) {
  const std::optional<double> value = decimalNumber(typed);
  if (!value || *value < 5000 || *value > 65535) return std::nullopt;
  return typed.trimmed();
}

int autoAlphaTimerPeriod(const QString& storedText) {
  const std::optional<double> value = decimalNumber(storedText);
  if (!value) return kDefaultAutoAlphaPeriod;
  const long rounded = std::lround(*value);
  return rounded >= 1 && rounded <= 65535 ? int(rounded) : kDefaultAutoAlphaPeriod;
}

}  // namespace langyu::clock
