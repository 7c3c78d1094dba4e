#pragma once
// JPEG decoding with libjpeg-turbo, straight into a Picture.
//
// Grey, YCbCr, RGB, CMYK and YCCK data decode to opaque ARGB pixels (CMYK in
// Adobe's inverted convention when an Adobe marker says so). Damaged data,
// data cut short (including a missing end marker) and progressive files with
// an absurd number of scans are Corrupt; pictures beyond the pixel limit,
// libjpeg's working-memory limit or what the picture budget can give (the
// picture and libjpeg's working memory, reserved from the header before
// anything is allocated) are TooLarge. Safe to call from any thread.

#include <cstdint>
#include <span>

#include "imaging/DecodeOptions.h"
#include "imaging/LoadFailure.h"
#include "imaging/Picture.h"

namespace langyu::imaging {

Outcome<Picture> decodeJpeg(std::span<const std::uint8_t> bytes, const DecodeOptions& options = {});

}  // namespace langyu::imaging
