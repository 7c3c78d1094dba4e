#pragma once
// A RIFF/WAVE file image of 16-bit signed little-endian PCM.

#include <cstdint>
#include <string>
#include <vector>

namespace langyu::platform {

std::string wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels);

}  // namespace langyu::platform
