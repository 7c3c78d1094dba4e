/*
 * Builds a complete WAV file in memory: a 44-byte header, then the samples in little-endian order.
 */
#include "sound/WavEncoder.h"

#include "writers/LittleEndian.h"

namespace langyu::assets {

std::string encodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(sampleRate);
  std::string out = "RIFF";
  // Counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data header; 100
  // samples give 236.
  putLe32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  putLe32(out, 16);
  putLe16(out, 1);  // PCM
  putLe16(out, 1);  // mono
  putLe32(out, rate);
  putLe32(out, rate * 2);  // bytes per second
  putLe16(out, 2);         // bytes per sample frame
  putLe16(out, 16);        // bits per sample
  out += "data";
  putLe32(out, dataBytes);
  for (std::int16_t s : samples) putLe16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace langyu::assets
