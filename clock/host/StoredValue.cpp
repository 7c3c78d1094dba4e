/*
 * Parses stored text as a decimal integer, ignoring white space around it, and can also require it
 * to lie within two inclusive bounds.
 */
#include "StoredValue.h"

namespace langyu::clock {

std::optional<int> storedNumber(const QString& text) {
  bool ok = false;
  const int value = text.trimmed().toInt(&ok, 10);
  if (!ok) return std::nullopt;
  return value;
}

std::optional<int> storedNumberIn(const QString& text, int low, int high) {
  const std::optional<int> value = storedNumber(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

}  // namespace langyu::clock
