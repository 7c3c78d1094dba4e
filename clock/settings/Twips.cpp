#include "settings/Twips.h"

#include <cmath>

#include "settings/SettingText.h"

namespace langyu::clock {
namespace {

// Far beyond any screen, and small enough that every conversion stays exact.
constexpr double kFarthestPixel = 1 << 24;

}  // namespace

std::optional<int> pixelsFromTwipsText(const QString& text) {
  const auto twips = settingNumber(text);
  if (!twips) return std::nullopt;
  const double pixels = std::round(*twips / kTwipsPerPixel);
  if (std::fabs(pixels) > kFarthestPixel) return std::nullopt;
  return static_cast<int>(pixels);
}

QString twipsTextFromPixels(int pixels) {
  const float twips = static_cast<float>(pixels) * kTwipsPerPixel;
  // Seven significant digits, as a single-precision number prints; exponent
  // form only beyond them.
  return QString::number(twips, 'G', 7);
}

}  // namespace langyu::clock
