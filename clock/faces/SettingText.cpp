#include "SettingText.h"

#include <QLocale>

#include <cmath>
#include <cstdint>
#include <limits>

namespace langyu::faces {

std::optional<double> settingNumber(const QString& text) {
  bool ok = false;
  const double value = QLocale::c().toDouble(text.trimmed(), &ok);
  if (!ok || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<int> settingInteger(const QString& text) {
  const auto value = settingNumber(text);
  if (!value || std::floor(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<bool> settingSwitch(const QString& text) {
  const auto value = settingNumber(text);
  if (!value) return std::nullopt;
  return *value == 1.0;
}

QColor colourFromColorRef(quint32 colorRef) {
  return QColor(static_cast<int>(colorRef & 0xFF), static_cast<int>((colorRef >> 8) & 0xFF),
                static_cast<int>((colorRef >> 16) & 0xFF));
}

std::optional<QColor> settingColour(const QString& text) {
  const auto value = settingNumber(text);
  if (!value || std::floor(*value) != *value) return std::nullopt;
  if (*value < std::numeric_limits<std::int32_t>::min() || *value > std::numeric_limits<std::uint32_t>::max()) {
    return std::nullopt;
  }
  return colourFromColorRef(static_cast<quint32>(static_cast<std::int64_t>(*value)));
}

}  // namespace langyu::faces
