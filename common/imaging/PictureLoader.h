#pragma once
// Loads a picture from a file or from bytes in memory. The format comes from
// the content: JPEG goes to libjpeg-turbo, BMP, GIF and ICO to Qt's reader.
// Every failure comes back as a Failure with its LoadFailure kind; nothing throws.

#include <cstdint>
#include <span>
#include <string>

#include "imaging/DecodeOptions.h"
#include "imaging/LoadFailure.h"
#include "imaging/Picture.h"

namespace langyu::imaging {

// Files larger than this are refused without being read.
inline constexpr std::int64_t kMaxPictureFileBytes = std::int64_t{128} << 20;

Outcome<Picture> decodePicture(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {});

// `path` is UTF-8.
Outcome<Picture> loadPicture(const std::string& path, const DecodeOptions& options = {});

}  // namespace langyu::imaging
