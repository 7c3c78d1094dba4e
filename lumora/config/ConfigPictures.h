#pragma once
// The files of the settings mode, shared with the asset generator that draws
// them: the two window pictures (compiled into the program, read through
// windowPicture()), the default picture folder's pictures and a sample song.

#include <string_view>

#include <QString>

namespace langyu::lumora {

inline constexpr std::string_view kSettingsBackgroundFile = "lumora/settings.bmp";  // Form2: 545 x 452
inline constexpr std::string_view kAboutPictureFile = "lumora/about.bmp";           // Form5: 400 x 300
inline constexpr int kSettingsWidth = 545, kSettingsHeight = 452;
inline constexpr int kAboutWidth = 400, kAboutHeight = 300;

// The program's own copy of a window picture, by its file name above.
inline QString windowPicture(std::string_view file) {
  return QStringLiteral(":/") + QString::fromUtf8(file.data(), static_cast<qsizetype>(file.size()));
}

inline constexpr std::string_view kSampleSongFile = "lumora/晨曲.wav";

}  // namespace langyu::lumora
