#pragma once
// The icons of the desktop menu entries: Clock, Tocsin and OFF, as PNG files
// in the freedesktop hicolor layout (icons/hicolor/<n>x<n>/apps/<name>.png),
// drawn afresh at each size so that small icons stay crisp. The package
// installs them under /usr/share/icons; the program folder keeps them too.

#include <array>
#include <string>
#include <string_view>

#include "OutputFolder.h"

namespace langyu::assets::desktop {

inline constexpr std::array<int, 8> kIconSizes{16, 22, 24, 32, 48, 64, 128, 256};
inline constexpr std::array<std::string_view, 3> kIconNames{"langyu-clock", "langyu-tocsin", "langyu-off"};

std::string iconPath(std::string_view name, int pixels);

void writeDesktopIcons(OutputFolder& out);

}  // namespace langyu::assets::desktop
