/*
 * Builds a compile-time table that pairs a readable label with a plain function taking an
 * OutputFolder. Code that walks the table can call each writer on one and the same folder, which
 * then collects the files and their relative paths. The array length is deduced from the
 * initialiser, so a new row needs no count to be changed.
 */
#pragma once
// Every family of files the generator makes, in the order it makes them.
// A program's data folder is one or more families; add new ones here.

#include <array>
#include <string_view>

#include "OutputFolder.h"
#include "clock/ClockData.h"
#include "clock/HostArtwork.h"
#include "clock/UtilityArtwork.h"
#include "desktop/DesktopIcons.h"
#include "off/OffData.h"
#include "frostfall/FrostfallData.h"
#include "lumora/LumoraData.h"
#include "tocsin/TocsinData.h"

namespace langyu::assets {

struct AssetFamily {
  // A view owns no text, so it must point at storage that outlives the table; string literals do.
  std::string_view name;
  void (*write)(OutputFolder& out);
};

inline constexpr std::array kAssetFamilies{
    AssetFamily{"clock analog skins", &clock::writeAnalogSkins},
    AssetFamily{"clock cartoon skins", &clock::writeCartoonSkins},
    AssetFamily{"clock digital skins", &clock::writeDigitalSkins},
    AssetFamily{"clock digit strips", &clock::writeDigitStrips},
    AssetFamily{"clock tray icons", &clock::writeTrayIcons},
    AssetFamily{"clock chime sounds", &clock::writeChimeSounds},
    AssetFamily{"clock settings", &clock::writeSettingsFile},
    AssetFamily{"clock menu and panel", &clock::writeHostArtwork},
    AssetFamily{"clock utility windows", &clock::writeUtilityArtwork},
    AssetFamily{"off dialog pictures", &off::writeDialogPictures},
    AssetFamily{"frostfall banner", &frostfall::writeBanner},
    AssetFamily{"tocsin pictures", &tocsin::writeTocsinPictures},
    AssetFamily{"lumora settings pictures", &lumora::writeSettingsArtwork},
    AssetFamily{"lumora sample pictures", &lumora::writeSamplePictures},
    AssetFamily{"lumora sample song", &lumora::writeSampleSong},
    AssetFamily{"desktop menu icons", &desktop::writeDesktopIcons},
};

}  // namespace langyu::assets
