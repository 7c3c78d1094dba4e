#include "imaging/FormatChecks.h"

#include <algorithm>

namespace langyu::imaging {
namespace {

std::uint32_t readLe(std::span<const std::uint8_t> bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + static_cast<std::size_t>(i)];
  return value;
}

constexpr std::uint32_t kBmpRgb = 0;
constexpr std::uint32_t kBmpBitFields = 3;

}  // namespace

std::optional<BmpHeader> readBmpHeader(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kFileHeader = 14;
  constexpr std::uint32_t kCoreHeader = 12;
  constexpr std::uint32_t kV4Header = 108;
  if (bytes.size() < kFileHeader + 4) return std::nullopt;

  const std::uint32_t dataOffset = readLe(bytes, 10, 4);
  const std::uint32_t headerSize = readLe(bytes, kFileHeader, 4);
  // Qt reads the 16-bit core layout for any header size it does not know.
  const bool wideHeader = headerSize == 40 || headerSize == 64 || headerSize == 108 || headerSize == 124;
  if (bytes.size() < kFileHeader + (wideHeader ? 40 : 12)) return std::nullopt;

  BmpHeader header;
  std::uint32_t coloursUsed = 0;
  if (wideHeader) {
    header.width = static_cast<std::int32_t>(readLe(bytes, 18, 4));
    header.height = static_cast<std::int32_t>(readLe(bytes, 22, 4));
    header.bitCount = readLe(bytes, 28, 2);
    header.compression = readLe(bytes, 30, 4);
    coloursUsed = readLe(bytes, 46, 4);
  } else {
    header.width = static_cast<std::int16_t>(readLe(bytes, 18, 2));
    header.height = static_cast<std::int16_t>(readLe(bytes, 20, 2));
    header.bitCount = readLe(bytes, 24, 2);
    header.compression = kBmpRgb;
  }

  // Rows follow the header, the colour masks and the palette, or start at the
  // offset the file header names when that lies further on.
  header.rowsStart = kFileHeader + std::uint64_t{headerSize};
  if (header.compression == kBmpBitFields && headerSize < kV4Header) header.rowsStart += 12;
  if (header.bitCount <= 8) {
    const std::uint64_t colours = coloursUsed ? coloursUsed : (std::uint64_t{1} << header.bitCount);
    header.rowsStart += colours * (headerSize == kCoreHeader ? 3 : 4);
  }
  header.rowsStart = std::max<std::uint64_t>(header.rowsStart, dataOffset);
  return header;
}

bool bmpPixelDataIsCut(std::span<const std::uint8_t> bytes) {
  const std::optional<BmpHeader> header = readBmpHeader(bytes);
  if (!header) return true;
  if (header->compression != kBmpRgb && header->compression != kBmpBitFields) return false;  // run lengths
  if (header->width <= 0 || header->bitCount == 0 || header->bitCount > 32) return false;    // refused anyway
  const std::uint64_t stride = (static_cast<std::uint64_t>(header->width) * header->bitCount + 31) / 32 * 4;
  const std::uint64_t rows = static_cast<std::uint64_t>(header->height < 0 ? -header->height : header->height);
  return header->rowsStart + stride * rows > bytes.size();
}

bool gifFirstFrameIsCut(std::span<const std::uint8_t> bytes) {
  constexpr std::size_t kScreenDescriptorEnd = 13;
  constexpr std::uint8_t kExtension = 0x21, kImage = 0x2C;
  auto colourTableBytes = [](std::uint8_t flags) -> std::size_t {
    return (flags & 0x80) ? 3u * (2u << (flags & 7)) : 0;
  };
  // Skips a chain of data sub-blocks; false when the bytes end inside it.
  auto skipSubBlocks = [&](std::size_t& pos) {
    while (pos < bytes.size()) {
      const std::size_t length = bytes[pos++];
      if (length == 0) return true;
      pos += length;
    }
    return false;
  };

  if (bytes.size() < kScreenDescriptorEnd) return true;
  std::size_t pos = kScreenDescriptorEnd + colourTableBytes(bytes[10]);
  while (pos < bytes.size()) {
    if (bytes[pos] == kExtension) {
      pos += 2;
      if (!skipSubBlocks(pos)) return true;
    } else if (bytes[pos] == kImage) {
      pos += 10;
      if (pos > bytes.size()) return true;
      pos += colourTableBytes(bytes[pos - 1]) + 1;  // local colour table, LZW code size
      return !skipSubBlocks(pos);
    } else {
      return false;  // a trailer or a stray byte before any frame: the reader refuses it
    }
  }
  return true;
}

}  // namespace langyu::imaging
