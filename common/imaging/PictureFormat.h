#pragma once
// Recognises a picture format from its first bytes. The file name plays no
// part: a skin named .skn is a bitmap or a GIF inside, and a JPEG named .bmp
// is still a JPEG.

#include <cstdint>
#include <span>
#include <string_view>

namespace langyu::imaging {

enum class PictureFormat { Unknown, Jpeg, Bmp, Gif, Ico };

PictureFormat detectPictureFormat(std::span<const std::uint8_t> bytes);

std::string_view formatName(PictureFormat format);

}  // namespace langyu::imaging
