// The save.ini delivered with Clock: every key the start-up and the faces
// read, with the first values of a fresh installation. It is written through
// the same INI engine the programs use, so it is code page 936 on disk and
// formatted exactly as they would write it.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "clock/ClockData.h"
#include "files/FileAccess.h"
#include "ini/ProfileFile.h"

namespace langyu::assets::clock {
namespace {

// A colour value as Clock stores it: 0x00BBGGRR in decimal.
std::string colourValue(int r, int g, int b) {
  return std::to_string(std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16));
}

// Twips at 15 per pixel.
std::string twips(int pixels) { return std::to_string(pixels * 15); }

struct Entry {
  std::string section;
  std::string key;
  std::string value;
};

// The faces sit in a column near the top right of a 1280 x 800 screen; only
// the analog face is shown at first.
std::vector<Entry> deliveredSettings() {
  return {
      {"Settings", "autoAlphaValue", "0"},
      {"Settings", "autoAlpha", "100"},
      {"Settings", "autoAlphaTimer", "5000"},
      {"Settings", "soundValue", "1"},
      {"Settings", "soundSex", "1"},
      {"Settings", "soundFile", ""},
      {"Settings", "tray", "0"},
      {"Settings", "minimize", "0"},
      {"Settings", "Enabled", "1"},
      {"Settings", "menustyle", "0"},
      {"Settings", "DblClick", "0"},
      {"Settings", "auto", "0"},
      {"Settings", "Rnd", "1"},
      {"Settings", "front", "0"},

      {"Skin1", "SkinName", std::string(kFirstAnalogSkin)},
      {"Skin1", "Alpha", "255"},
      {"Skin1", "peak", "1"},
      {"Skin1", "Left", twips(1111)},
      {"Skin1", "Top", twips(40)},
      {"Skin1", "fingerColor1", colourValue(220, 38, 38)},
      {"Skin1", "fingerColor2", colourValue(28, 42, 68)},
      {"Skin1", "fingerColor3", colourValue(20, 24, 30)},

      {"Skin2", "SkinName", std::string(kFirstCartoonSkin)},
      {"Skin2", "Alpha", "255"},
      {"Skin2", "peak", "0"},
      {"Skin2", "Left", twips(1111)},
      {"Skin2", "Top", twips(189)},
      {"Skin2", "fingerColor1", colourValue(230, 60, 90)},
      {"Skin2", "fingerColor2", colourValue(150, 80, 24)},
      {"Skin2", "fingerColor3", colourValue(96, 48, 14)},

      {"Skin3", "SkinName", std::string(kFirstDigitalSkin)},
      {"Skin3", "Alpha", "255"},
      {"Skin3", "peak", "0"},
      {"Skin3", "Left", twips(1096)},
      {"Skin3", "Top", twips(345)},
      {"Skin3", "font", std::string(kFirstDigitStrip)},

      {"Mp3", "auto", "0"},
      {"Mp3", "File", ""},
      {"Mp3", "Drive", ""},
      {"Mp3", "Dir", ""},
      {"Mp3", "ListIndex", "-1"},
  };
}

}  // namespace

void writeSettingsFile(OutputFolder& out) {
  // Built key by key in a scratch file, then put in place in one step.
  const std::filesystem::path scratch = out.pathOf(".save.ini.building");
  std::filesystem::remove(scratch);
  for (const Entry& e : deliveredSettings()) {
    if (const auto error = ini::writeProfileString(scratch.string(), e.section, e.key, e.value)) {
      std::filesystem::remove(scratch);
      throw std::runtime_error("cannot write " + scratch.string() + ": " + error->reason);
    }
  }
  const auto bytes = files::readWholeFile(scratch.string());
  std::filesystem::remove(scratch);
  if (!bytes) throw std::runtime_error("cannot read back " + scratch.string());
  out.write("save.ini", *bytes);
}

}  // namespace langyu::assets::clock
