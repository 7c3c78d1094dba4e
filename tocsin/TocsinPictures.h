#pragma once
// The pictures of the alarm program in the program folder, shared with the
// asset generator that draws them: the desk picture (a clock before a
// monitor), which is the whole desk icon window, and the maker's one-line
// credit banner that the editor's hint label uncovers.

#include <string_view>

namespace langyu::tocsin {

inline constexpr std::string_view kDeskPicture = "tocsindata/desk.bmp";
inline constexpr int kDeskPictureSize = 34;  // square

inline constexpr std::string_view kBannerPicture = "tocsindata/banner.jpg";
inline constexpr int kBannerWidth = 211;
inline constexpr int kBannerHeight = 25;

}  // namespace langyu::tocsin
