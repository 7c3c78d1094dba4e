#include "faces/SecondAim.h"

namespace langyu::faces {
namespace {

constexpr qint64 kSecondMs = 1000;

// Whole seconds and the milliseconds into the second, rounded towards the past
// also before the epoch.
qint64 secondOf(qint64 ms) { return ms >= 0 ? ms / kSecondMs : -((-ms + kSecondMs - 1) / kSecondMs); }

}  // namespace

SecondAim::Tick SecondAim::tick(qint64 readingMs) {
  const qint64 second = secondOf(readingMs);
  const bool showsNewSecond = shownSecond_ != second;
  shownSecond_ = second;
  const qint64 intoSecond = readingMs - second * kSecondMs;
  return {showsNewSecond, kSecondMs - intoSecond + kPastBoundaryMs};
}

}  // namespace langyu::faces
