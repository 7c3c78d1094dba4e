#pragma once
// Colours as the settings of Clock and Frostfall store them: 0x00BBGGRR, red
// in the low byte (the layout of a Windows COLORREF).

#include <cstdint>

namespace langyu::pixels {

// Each part keeps its low 8 bits.
constexpr std::uint32_t colorRef(int red, int green, int blue) {
  return static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
         static_cast<std::uint32_t>(blue & 0xFF) << 16;
}

constexpr int colorRefRed(std::uint32_t value) { return static_cast<int>(value & 0xFF); }
constexpr int colorRefGreen(std::uint32_t value) { return static_cast<int>((value >> 8) & 0xFF); }
constexpr int colorRefBlue(std::uint32_t value) { return static_cast<int>((value >> 16) & 0xFF); }

// The opaque raster pixel (0xAARRGGBB) of a stored colour.
constexpr std::uint32_t pixelFromColorRef(std::uint32_t value) {
  return 0xFF000000u | static_cast<std::uint32_t>(colorRefRed(value)) << 16 |
         static_cast<std::uint32_t>(colorRefGreen(value)) << 8 | static_cast<std::uint32_t>(colorRefBlue(value));
}

}  // namespace langyu::pixels
