#pragma once
// OFF's budget for decoded pictures (imaging/DecodeBudget.h). Its ten
// pictures take 0.3 MiB, the 313 x 200 background most of it; 32 MiB leaves a
// hundred times that. A picture beyond what is left leaves its control empty,
// as a picture that cannot be read does.

#include <cstdint>

namespace langyu::off {

inline constexpr std::int64_t kPictureBudgetBytes = std::int64_t{32} << 20;

}  // namespace langyu::off
