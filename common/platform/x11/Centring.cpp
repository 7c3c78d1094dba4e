#include "platform/x11/Centring.h"

#include <cmath>

namespace langyu::platform {

int roundHalfToEven(double value) {
  const double lower = std::floor(value);
  const double fraction = value - lower;
  if (fraction < 0.5) return static_cast<int>(lower);
  if (fraction > 0.5) return static_cast<int>(lower) + 1;
  return std::fmod(lower, 2.0) == 0.0 ? static_cast<int>(lower) : static_cast<int>(lower) + 1;
}

QPoint centredTopLeft(QSize screen, QSize window) {
  return {roundHalfToEven(screen.width() / 2.0 - window.width() / 2.0),
          roundHalfToEven(screen.height() / 2.0 - window.height() / 2.0)};
}

}  // namespace langyu::platform
