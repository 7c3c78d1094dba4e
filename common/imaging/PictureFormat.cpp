/*
 * Compares the leading bytes with a fixed signature per format and reports the first match, or
 * Unknown. Nothing beyond the signature is checked, so a match does not promise that the data will
 * decode.
 */
#include "imaging/PictureFormat.h"

#include <algorithm>
#include <array>

namespace langyu::imaging {
namespace {

template <std::size_t N>
bool startsWith(std::span<const std::uint8_t> bytes, const std::array<std::uint8_t, N>& magic) {
  // The size test must come first: std::equal would otherwise read past the end of data shorter
  // than the signature.
  return bytes.size() >= N && std::equal(magic.begin(), magic.end(), bytes.begin());
}

}  // namespace

PictureFormat detectPictureFormat(std::span<const std::uint8_t> bytes) {
  constexpr std::array<std::uint8_t, 3> jpeg{0xFF, 0xD8, 0xFF};
  constexpr std::array<std::uint8_t, 2> bmp{'B', 'M'};
  constexpr std::array<std::uint8_t, 6> gif87{'G', 'I', 'F', '8', '7', 'a'};
  constexpr std::array<std::uint8_t, 6> gif89{'G', 'I', 'F', '8', '9', 'a'};
  constexpr std::array<std::uint8_t, 4> ico{0x00, 0x00, 0x01, 0x00};

  if (startsWith(bytes, jpeg)) return PictureFormat::Jpeg;
  if (startsWith(bytes, bmp)) return PictureFormat::Bmp;
  if (startsWith(bytes, gif87) || startsWith(bytes, gif89)) return PictureFormat::Gif;
  if (startsWith(bytes, ico)) return PictureFormat::Ico;
  return PictureFormat::Unknown;
}

// decodeWithQt() hands these names to QImageReader as the format to read, so they must stay names
// Qt knows.
std::string_view formatName(PictureFormat format) {
  switch (format) {
    case PictureFormat::Jpeg: return "jpeg";
    case PictureFormat::Bmp: return "bmp";
    case PictureFormat::Gif: return "gif";
    case PictureFormat::Ico: return "ico";
    case PictureFormat::Unknown: break;
  }
  return "unknown";
}

}  // namespace langyu::imaging
