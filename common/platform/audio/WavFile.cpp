/*
 * Builds the whole file in memory, a 44-byte header and then the samples, writing each number low
 * byte first by shifts so that the host's byte order does not matter.
 */
#include "platform/audio/WavFile.h"

namespace langyu::platform {
namespace {

void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

void put32(std::string& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xffff));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}

}  // namespace

std::string wavFileBytes(const std::vector<std::int16_t>& samples, int sampleRate, int channels) {
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * 2);
  std::string out;
  out.reserve(44 + dataBytes);
  out += "RIFF";
  // The size field leaves out "RIFF" and itself: 44 - 8 = 36 bytes plus the data.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, static_cast<std::uint16_t>(channels));
  put32(out, static_cast<std::uint32_t>(sampleRate));
  // Bytes per second: 22050 Hz mono gives 22050 * 2 = 44100.
  put32(out, static_cast<std::uint32_t>(sampleRate) * blockAlign);
  put16(out, blockAlign);
  put16(out, 16);
  out += "data";
  put32(out, dataBytes);
  for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace langyu::platform
