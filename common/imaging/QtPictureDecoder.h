#pragma once
// BMP, GIF (first frame) and ICO (first icon) through Qt's image reader, with
// the format named by the caller (found from the content), never guessed from
// a file name. The size in the header is checked against the pixel limit,
// and reserved from the picture budget, before anything is decoded.

#include <cstdint>
#include <span>

#include "imaging/DecodeOptions.h"
#include "imaging/LoadFailure.h"
#include "imaging/Picture.h"
#include "imaging/PictureFormat.h"

namespace langyu::imaging {

// `format` is Bmp, Gif or Ico; anything else is Unsupported.
Outcome<Picture> decodeWithQt(std::span<const std::uint8_t> bytes, PictureFormat format,
                              const DecodeOptions& options = {});

}  // namespace langyu::imaging
