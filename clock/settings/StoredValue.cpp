/*
 * Parses trimmed settings text into whole numbers and colours, giving nullopt rather than clamping
 * a value that does not fit.
 */
#include "settings/StoredValue.h"

#include "settings/StoredColour.h"
#include "text/Numbers.h"

#include <cstdint>

namespace langyu::clock {

std::optional<int> storedNumber(const QString& text) {
  return langyu::text::wholeNumber(text.trimmed().toStdString());
}

std::optional<int> storedNumberIn(const QString& text, int low, int high) {
  const std::optional<int> value = storedNumber(text);
  if (!value || *value < low || *value > high) return std::nullopt;
  return value;
}

std::optional<QColor> storedColour(const QString& text) {
  bool ok = false;
  const qlonglong value = text.trimmed().toLongLong(&ok, 10);
  // Parsing in 64 bits admits both spellings of a 32-bit value: -16777216 becomes 0xFF000000,
  // whose low 24 bits are black.
  if (!ok || value < INT32_MIN || value > qlonglong(UINT32_MAX)) return std::nullopt;
  return colourFromColorRef(static_cast<quint32>(value));
}

}  // namespace langyu::clock
