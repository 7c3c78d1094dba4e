#pragma once
// The data of Frostfall in the program folder: the banner of its settings
// dialog.

#include <string_view>

#include "OutputFolder.h"

namespace langyu::assets::frostfall {

inline constexpr std::string_view kBannerFile = "frostfall/banner.bmp";  // 500 x 117

void writeBanner(OutputFolder& out);

}  // namespace langyu::assets::frostfall
