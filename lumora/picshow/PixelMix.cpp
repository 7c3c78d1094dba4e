/*
 * Blends two runs pixel by pixel, so out may also be either input.
 */
#include "picshow/PixelMix.h"

namespace langyu::lumora {

void mixRow(const std::uint32_t* a, const std::uint32_t* b, std::uint32_t* out, int count, std::uint32_t weight) {
  for (int i = 0; i < count; ++i) out[i] = mixPixel(a[i], b[i], weight);
}

}  // namespace langyu::lumora
