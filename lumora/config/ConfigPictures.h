#pragma once
// The files of the settings mode in the program folder, shared with the asset
// generator that draws them: the two window pictures, the default picture
// folder's pictures and a sample song.

#include <string_view>

namespace langyu::lumora {

inline constexpr std::string_view kSettingsBackgroundFile = "lumora/settings.bmp";  // Form2: 545 x 452
inline constexpr std::string_view kAboutPictureFile = "lumora/about.bmp";           // Form5: 400 x 300
inline constexpr int kSettingsWidth = 545, kSettingsHeight = 452;
inline constexpr int kAboutWidth = 400, kAboutHeight = 300;

inline constexpr std::string_view kSampleSongFile = "lumora/晨曲.wav";

}  // namespace langyu::lumora
