/*
 * Parses setting text into numbers, switches and colours, giving nothing for unusable text.
 * Switches and integers build on the strict wholeNumber, as do colours, while settingNumber also
 * takes fractions and exponents.
 */
#include "SettingText.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>

namespace langyu::faces {

std::optional<double> settingNumber(const QString& text) {
  bool ok = false;
  // The C locale keeps the point as decimal separator whatever the user's locale.
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

namespace {

// The digits with their sign, or nothing when the text is no whole decimal number.
std::optional<qint64> wholeNumber(const QString& text) {
  const QString t = text.trimmed();
  const qsizetype digitsFrom = !t.isEmpty() && (t[0] == u'-' || t[0] == u'+') ? 1 : 0;
  // Rejects empty text and a bare sign; at most 12 digits, leading zeros included, cannot overflow
  // qint64.
  if (t.size() == digitsFrom || t.size() - digitsFrom > 12) return std::nullopt;
  for (qsizetype i = digitsFrom; i < t.size(); ++i) {
    if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
  }
  return t.toLongLong();
}

}  // namespace

std::optional<int> settingInteger(const QString& text) {
  const auto value = wholeNumber(text);
  if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*value);
}

std::optional<bool> settingSwitch(const QString& text) {
  const auto value = settingInteger(text);
  if (!value) return std::nullopt;
  // "0" and "2" both give false, which is distinct from nothing.
  return *value == 1;
}

QColor colourFromColorRef(quint32 colorRef) {
  return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                static_cast<int>((colorRef >> 16) & 0xFF));
}

std::optional<QColor> settingColour(const QString& text) {
  const auto value = wholeNumber(text);
  // The range joins signed and unsigned 32-bit values: -1 becomes 0xFFFFFFFF, whose low 24 bits
  // are white.
  if (!value || *value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return colourFromColorRef(static_cast<quint32>(*value));
}

}  // namespace langyu::faces
