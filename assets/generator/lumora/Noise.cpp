/*
 * Hashes lattice points to fixed values and blends them into noise, and adds grain to finished
 * images. fractal() sums at(), which blends four lattice() values.
 */
#include "lumora/Noise.h"

#include <algorithm>
#include <cmath>

namespace langyu::assets::lumora {
namespace {

std::uint32_t mixBits(std::uint32_t h) {
  h ^= h >> 16;
  h *= 0x7feb352du;
  h ^= h >> 15;
  h *= 0x846ca68bu;
  h ^= h >> 16;
  return h;
}

double smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double ValueNoise::lattice(int x, int y) const {
  const std::uint32_t h =
      mixBits(static_cast<std::uint32_t>(x) * 0x9e3779b1u ^ mixBits(static_cast<std::uint32_t>(y) + seed_));
  return (h >> 8) / 16777216.0;
}

double ValueNoise::at(double x, double y) const {
  // floor, not a cast, keeps cells continuous below zero: -0.3 lies in cell -1 at 0.7.
  const double fx = std::floor(x), fy = std::floor(y);
  const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * tx;
  const double bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * tx;
  return top + (bottom - top) * ty;
}

double ValueNoise::fractal(double x, double y, int octaves) const {
  double sum = 0, weight = 0.5, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += at(x, y) * weight;
    total += weight;
    // The offsets keep the octaves' lattices from lining up at the origin.
    x = x * 2.03 + 17.1;
    y = y * 2.03 + 5.3;
    weight *= 0.5;
  }
  // Dividing by the summed weights (0.96875 for 5 octaves) restores the range; octaves must be at
  // least 1.
  return sum / total;
}

void addGrain(QImage& image, std::uint32_t seed, int amplitude) {
  std::uint32_t state = seed;
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      state = state * 1664525u + 1013904223u;
      // Amplitude 2 gives % 5 - 2, thus -2 to 2. One delta serves all three channels, so
      // brightness changes rather than hue. Pixels must be 32 bits wide.
      const int delta = static_cast<int>((state >> 24) % (2 * amplitude + 1)) - amplitude;
      const std::uint32_t p = row[x];
      const auto channel = [&](int shift) {
        return static_cast<std::uint32_t>(std::clamp(static_cast<int>((p >> shift) & 0xFF) + delta, 0, 255)) << shift;
      };
      row[x] = (p & 0xFF000000u) | channel(16) | channel(8) | channel(0);
    }
  }
}

}  // namespace langyu::assets::lumora
