#pragma once
// A RIFF WAVE file of 16-bit PCM samples, mono.

#include <cstdint>
#include <string>
#include <vector>

namespace langyu::assets {

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

}  // namespace langyu::assets
