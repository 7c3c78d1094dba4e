#pragma once
// What every transition style does: brings a frame from the progress it was
// drawn at last to a new progress, drawing only what changes and reporting
// where that is.

#include "picshow/ChangeCollector.h"
#include "pixels/Raster.h"

namespace langyu::lumora {

class StyleDrawing {
 public:
  virtual ~StyleDrawing() = default;

  // `frame` holds what this drawing drew at its last progress (the picture
  // the transition starts from, before the first call). Progress runs from 0
  // (that picture) to 100 (the picture the transition ends with) and may go
  // either way between calls.
  virtual void draw(int percent, pixels::PixelView frame, ChangeCollector& changes) = 0;
};

}  // namespace langyu::lumora
