/*
 * Holds a typed period to a narrower range than a stored one, so a stored 200 still runs the timer
 * although typing it is refused.
 */
#include "host/AutoAlphaPeriod.h"

#include <cmath>

#include "settings/SettingText.h"

namespace langyu::clock {

std::optional<QString> autoAlphaPeriodToStore(const QString& typed) {
  const std::optional<double> value = settingNumber(typed);
  if (!value || *value < 5000 || *value > 65535) return std::nullopt;
  return typed.trimmed();
}

int autoAlphaTimerPeriod(const QString& storedText) {
  const std::optional<double> value = settingNumber(storedText);
  if (!value) return kDefaultAutoAlphaPeriod;
  // Rounding precedes the range check: 0.5 becomes 1 and passes, 65535.5 becomes 65536 and yields
  // the default.
  const long rounded = std::lround(*value);
  return rounded >= 1 && rounded <= 65535 ? int(rounded) : kDefaultAutoAlphaPeriod;
}

}  // namespace langyu::clock
