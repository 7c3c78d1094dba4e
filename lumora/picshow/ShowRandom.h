#pragma once
// The slide show's random generator: a 32-bit linear congruential sequence
// that starts from the seed 0 at every process start and is never seeded from
// the clock, so every show runs through the same choices.
//
// A draw below n first moves the seed on (s := s * 134775813 + 1, modulo
// 2^32) and then returns the upper half of the 64-bit product n * s. From the
// seed 0 the first draw below 150 is 0 and the second 4. A draw below 0 or 1
// returns 0 (and still moves the seed on).
//
// One instance serves the whole show; the owner keeps it on the window's
// thread. The transitions take their own, seeded per style.

#include <cstdint>

namespace langyu::lumora {

class ShowRandom {
 public:
  ShowRandom() = default;
  explicit ShowRandom(std::uint32_t seed) : seed_(seed) {}

  std::uint32_t seed() const { return seed_; }
  void setSeed(std::uint32_t seed) { seed_ = seed; }

  int below(int n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(static_cast<std::uint32_t>(n)) * seed_) >> 32);
  }

 private:
  std::uint32_t seed_ = 0;
};

}  // namespace langyu::lumora
