#pragma once
// The data folder of Clock: skins, digit strips, tray icons, chime sounds and
// the delivered save.ini. Each family writes its files below the program
// folder; the file names the settings file refers to are fixed here.

#include <string_view>

#include "OutputFolder.h"
#include "settings/SaveIni.h"

namespace langyu::assets::clock {

inline constexpr std::string_view kAnalogSkinFolder = "Skins/Skin1/";
inline constexpr std::string_view kCartoonSkinFolder = "Skins/Skin2/";
inline constexpr std::string_view kDigitalSkinFolder = "Skins/Skin3/";
inline constexpr std::string_view kDigitStripFolder = "Skins/Skin3/font/";
inline constexpr std::string_view kTrayIconFolder = "Skins/Skin/";
inline constexpr std::string_view kSoundFolder = "sounds/";

// First choices of the delivered settings (file names inside their folders).
inline constexpr std::string_view kFirstAnalogSkin = langyu::clock::saveini::kDeliveredSkinNames[0];
inline constexpr std::string_view kFirstCartoonSkin = langyu::clock::saveini::kDeliveredSkinNames[1];
inline constexpr std::string_view kFirstDigitalSkin = langyu::clock::saveini::kDeliveredSkinNames[2];
inline constexpr std::string_view kFirstDigitStrip = langyu::clock::saveini::kDeliveredDigitStrip;

void writeAnalogSkins(OutputFolder& out);
void writeCartoonSkins(OutputFolder& out);
void writeDigitalSkins(OutputFolder& out);
void writeDigitStrips(OutputFolder& out);
void writeTrayIcons(OutputFolder& out);
void writeChimeSounds(OutputFolder& out);
void writeSettingsFile(OutputFolder& out);

}  // namespace langyu::assets::clock
