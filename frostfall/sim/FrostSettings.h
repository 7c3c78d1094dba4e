#pragma once
// The saver's settings with their defaults and allowed ranges. The store
// (SettingsStore) reads and writes them; the scene only reads them.

#include <cstdint>

namespace langyu::frostfall {

struct FrostSettings {
  int flakes = 600;          // FLOCKEN, 2 to 5000
  int largestFlake = 3;      // GROESSE, at most 100 (no lower bound)
  int windStrength = 10;     // WINDSTAERKE, 0 to 200
  int red = 255;             // R, G, B: the flake colour, each its low 8 bits
  int green = 255;
  int blue = 255;
  int widthPercent = 60;     // FENSTERBREITE, 0 to 100
  int heightPercent = 60;    // FENSTERHOEHE, 0 to 100
  int crystals = 10;         // KRISTALLE, 0 to 100
  int growth = 10;           // WACHSTUM, 1 to 100
  int restartMinutes = 60;   // NEUSTART, 2 to 120

  // The colour as the platform lays it out: 0x00BBGGRR.
  std::uint32_t colour() const {
    return static_cast<std::uint32_t>(red & 0xFF) | static_cast<std::uint32_t>(green & 0xFF) << 8 |
           static_cast<std::uint32_t>(blue & 0xFF) << 16;
  }
  void setColour(std::uint32_t bgr) {
    red = static_cast<int>(bgr & 0xFF);
    green = static_cast<int>((bgr >> 8) & 0xFF);
    blue = static_cast<int>((bgr >> 16) & 0xFF);
  }

  // Every value into its range; values below a lower bound become that
  // bound, values above an upper bound that bound.
  void clamp();

  bool operator==(const FrostSettings&) const = default;
};

}  // namespace langyu::frostfall
