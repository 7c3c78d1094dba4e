#pragma once
// The data folder of Clock: skins, digit strips, tray icons, chime sounds and
// the delivered save.ini. Each family writes its files below the program
// folder; the file names the settings file refers to are fixed here.

#include <string_view>

#include "OutputFolder.h"

namespace langyu::assets::clock {

inline constexpr std::string_view kAnalogSkinFolder = "Skins/Skin1/";
inline constexpr std::string_view kCartoonSkinFolder = "Skins/Skin2/";
inline constexpr std::string_view kDigitalSkinFolder = "Skins/Skin3/";
inline constexpr std::string_view kDigitStripFolder = "Skins/Skin3/font/";
inline constexpr std::string_view kTrayIconFolder = "Skins/Skin/";
inline constexpr std::string_view kSoundFolder = "sounds/";

// First choices of the delivered settings (file names inside their folders).
inline constexpr std::string_view kFirstAnalogSkin = "经典白瓷.bmp";
inline constexpr std::string_view kFirstCartoonSkin = "小猫咪.bmp";
inline constexpr std::string_view kFirstDigitalSkin = "蓝色海岛.bmp";
inline constexpr std::string_view kFirstDigitStrip = "液晶绿.bmp";

void writeAnalogSkins(OutputFolder& out);
void writeCartoonSkins(OutputFolder& out);
void writeDigitalSkins(OutputFolder& out);
void writeDigitStrips(OutputFolder& out);
void writeTrayIcons(OutputFolder& out);
void writeChimeSounds(OutputFolder& out);
void writeSettingsFile(OutputFolder& out);

}  // namespace langyu::assets::clock
