#include "SettingText.h"

#include "StoredValue.h"

#include <QLocale>

#include <cmath>

namespace langyu::clock {

std::optional<double> settingNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<bool> settingSwitch(const QString& text) {
  const auto value = storedNumber(text);
  if (!value) return std::nullopt;
  return *value == 1;
}

}  // namespace langyu::clock
