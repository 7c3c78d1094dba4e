#pragma once
// Mixing two 32-bit pixels 0xAARRGGBB channel by channel.

#include <cstdint>

namespace langyu::lumora {

inline constexpr int kOpaque = 256;  // weight of a pixel that replaces the other whole

// (a * (256 - weight) + b * weight) / 256 in every byte; weight 0 gives a,
// weight 256 gives b exactly.
inline std::uint32_t mixPixel(std::uint32_t a, std::uint32_t b, std::uint32_t weight) {
  const std::uint32_t keep = 256u - weight;
  const std::uint32_t rb = (((a & 0x00FF00FFu) * keep + (b & 0x00FF00FFu) * weight) >> 8) & 0x00FF00FFu;
  const std::uint32_t ag = (((a >> 8) & 0x00FF00FFu) * keep + ((b >> 8) & 0x00FF00FFu) * weight) & 0xFF00FF00u;
  return rb | ag;
}

// out[i] = mixPixel(a[i], b[i], weight) for i < count.
void mixRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, std::uint32_t weight);

}  // namespace langyu::lumora
