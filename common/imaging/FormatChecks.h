#pragma once
// Header facts and truncation checks for the formats Qt's reader decodes,
// where the reader itself is silent: it refuses bitmaps beyond its own size
// limit without saying why, and returns what it could decode of a file that
// was cut short (leaving the rest of the picture unwritten).

#include <cstdint>
#include <optional>
#include <span>

namespace langyu::imaging {

struct BmpHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // negative for top-down rows
  std::uint32_t bitCount = 0;
  std::uint32_t compression = 0;
  std::uint64_t rowsStart = 0;  // where the reader starts reading pixel rows
};

// Read the way Qt's reader reads it; nothing when the bytes are too short to hold a header.
std::optional<BmpHeader> readBmpHeader(std::span<const std::uint8_t> bytes);

// An uncompressed bitmap shorter than its header says its rows need.
bool bmpPixelDataIsCut(std::span<const std::uint8_t> bytes);

// A GIF whose first frame's data blocks end before their terminator.
bool gifFirstFrameIsCut(std::span<const std::uint8_t> bytes);

}  // namespace langyu::imaging
