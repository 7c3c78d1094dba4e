#pragma once
// Options and limits shared by the picture decoders.

#include <cstdint>
#include <functional>
#include <optional>

namespace langyu::imaging {

class DecodeBudget;

struct PixelSize {
  int width = 0;
  int height = 0;
};

struct DecodeOptions {
  // JPEG only: decode at the smallest of the 1/8, 1/4, 1/2 and full scales
  // whose size is at least this wide AND this high (the full scale when even
  // that is smaller). The DCT scaling makes thumbnails cheap. Unset: full size.
  // Other formats always decode at full size.
  std::optional<PixelSize> atLeast = std::nullopt;

  // With atLeast: at least that wide OR that high suffices. That is what a
  // picture needs that is later scaled, with its proportions kept, to fit
  // inside atLeast: the side that meets the area's edge decides.
  bool eitherSide = false;

  // The largest picture, in pixels, a decoder produces. A larger one is
  // refused from its header, before any pixel is allocated. The default
  // (32 Mi pixels, 128 MiB) admits any photo decoded at screen size.
  std::int64_t maxPixels = std::int64_t{1} << 25;

  // The budget the decode reserves its memory from; unset: the program's.
  DecodeBudget* budget = nullptr;

  // Asked now and then while the decode runs (for JPEG, at every row it
  // reads); true stops it with Abandoned, so that a caller that no longer
  // needs the picture does not wait for it. Called on the decoding thread.
  std::function<bool()> abandoned = nullptr;
};

}  // namespace langyu::imaging
