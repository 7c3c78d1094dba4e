#pragma once
// What occupies each pixel of the scene: one byte per pixel, row by row,
// index y * W + x. No other values are ever written.

#include <cstdint>

namespace langyu::frostfall::marker {

inline constexpr std::uint8_t kFree = 0;        // flakes may enter
inline constexpr std::uint8_t kSurface = 255;   // a small window or the screen edge: frost may start and grow here
inline constexpr std::uint8_t kFrostA = 199;    // frost of crystals with even index
inline constexpr std::uint8_t kFrostB = 198;    // frost of crystals with odd index
inline constexpr std::uint8_t kSettled = 200;   // a flake that came to rest

// The frost value a crystal of `family` may grow over.
constexpr std::uint8_t otherFamily(int family) { return family == kFrostA ? kFrostB : kFrostA; }

}  // namespace langyu::frostfall::marker
