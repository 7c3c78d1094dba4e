#pragma once
// The random source of the simulation: integers uniform in 0 to 32767, the
// interface of the C run-time's rand() and srand(). The simulation only ever
// draws through this interface, so a seeded run is reproducible.

#include <cstdint>

namespace langyu::frostfall {

class RandomSource {
 public:
  static constexpr int kMax = 32767;

  virtual ~RandomSource() = default;
  virtual void seed(std::uint32_t value) = 0;
  virtual int next() = 0;  // 0 to kMax
};

// rand() of the Windows C run-time: state = state * 214013 +
// 2531011, result bits 16 to 30. Starts as if seeded with 1.
class CrtRandom final : public RandomSource {
 public:
  CrtRandom() = default;
  explicit CrtRandom(std::uint32_t seedValue) : state_(seedValue) {}

  void seed(std::uint32_t value) override { state_ = value; }
  int next() override {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }

 private:
  std::uint32_t state_ = 1;
};

}  // namespace langyu::frostfall
