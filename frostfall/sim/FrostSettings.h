#pragma once
// The saver's settings. Each option is described once, in frostOptions(): its
// name in the registry store, its default, its allowed range and the edit of
// the settings dialog that shows it. The store (SettingsStore) and the dialog
// go through that table; the scene only reads the values.

#include <climits>
#include <cstdint>
#include <span>
#include <string_view>

#include "pixels/ColorRef.h"

namespace langyu::frostfall {

struct FrostSettings {
  FrostSettings();  // every option at its default

  int flakes;          // FLOCKEN
  int largestFlake;    // GROESSE
  int windStrength;    // WINDSTAERKE
  int red;             // R, G, B: the flake colour
  int green;
  int blue;
  int widthPercent;    // FENSTERBREITE
  int heightPercent;   // FENSTERHOEHE
  int crystals;        // KRISTALLE
  int growth;          // WACHSTUM
  int restartMinutes;  // NEUSTART

  // The colour as the platform lays it out: 0x00BBGGRR.
  std::uint32_t colour() const { return pixels::colorRef(red, green, blue); }
  void setColour(std::uint32_t bgr) {
    red = pixels::colorRefRed(bgr);
    green = pixels::colorRefGreen(bgr);
    blue = pixels::colorRefBlue(bgr);
  }

  // Every value into its range; values below a lower bound become that
  // bound, values above an upper bound that bound; a colour part keeps its
  // low 8 bits.
  void clamp();

  bool operator==(const FrostSettings&) const = default;
};

struct FrostOption {
  std::string_view name;  // the value's name in the registry store
  int FrostSettings::*field;
  int defaultValue;
  int low;                 // INT_MIN: no lower bound
  int high;
  bool colourPart;         // R, G or B: kept to its low 8 bits instead of clamped
  bool resetWithoutKey;    // back to the default when the store's key cannot be opened
  bool zeroMeansDefault;   // a stored 0 counts as the default
  int dialogEdit;          // the settings dialog's edit for it; 0: none (the colour has a button)
};

// Every option, in the order the store writes them.
std::span<const FrostOption> frostOptions();

}  // namespace langyu::frostfall
