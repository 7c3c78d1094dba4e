#pragma once
// Smooth value noise for the sample pictures: a fixed lattice of
// pseudo-random values, blended with a smoothstep and summed over octaves.
// Everything comes from the seed, so a picture is the same on every build.

#include <cstdint>

#include <QImage>

namespace langyu::assets::lumora {

class ValueNoise {
 public:
  explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

  // In [0, 1), smooth over distances of about 1.
  double at(double x, double y) const;
  // Octaves of halving size and weight; in [0, 1).
  double fractal(double x, double y, int octaves) const;

 private:
  double lattice(int x, int y) const;
  std::uint32_t seed_;
};

// A fixed pseudo-random sequence in [0, 1).
class Sequence {
 public:
  explicit Sequence(std::uint32_t seed) : state_(seed) {}
  double next() {
    state_ = state_ * 1664525u + 1013904223u;
    return (state_ >> 8) / 16777216.0;
  }
  double between(double low, double high) { return low + (high - low) * next(); }

 private:
  std::uint32_t state_;
};

// Adds a faint grain (up to +-amplitude per channel) so that large smooth
// areas do not band after JPEG compression.
void addGrain(QImage& image, std::uint32_t seed, int amplitude);

}  // namespace langyu::assets::lumora
