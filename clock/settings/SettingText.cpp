/*
 * Parses trimmed setting text, leaving the number grammar to text::decimalNumber and to
 * storedNumber.
 */
#include "settings/SettingText.h"

#include "settings/StoredValue.h"
#include "text/Numbers.h"

namespace langyu::clock {

std::optional<double> settingNumber(const QString& text) { return text::decimalNumber(text.trimmed().toStdString()); }

std::optional<bool> settingSwitch(const QString& text) {
  const auto value = storedNumber(text);
  if (!value) return std::nullopt;
  // Other whole numbers, such as 2 or -1, mean off.
  return *value == 1;
}

}  // namespace langyu::clock
