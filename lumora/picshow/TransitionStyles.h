#pragma once
// The image show's numbered transition styles: 1 to 150 in a fixed order
// (wipes, slides, reveals, doors, bars, shreds, pushes, blinds, fades,
// circles, diagonals, checkerboards, dissolves, zooms, sweeps), and style 0,
// drawn by the owner: the old picture stays until the end, then the new one
// shows whole.

#include <memory>
#include <string_view>

#include "picshow/StyleDrawing.h"

namespace langyu::lumora {

inline constexpr int kTransitionStyleCount = 150;

struct TransitionStyleName {
  std::string_view family;
  std::string_view name;
};

// Empty for numbers other than 0 to 150.
TransitionStyleName transitionStyleName(int style);

// The drawing of `style` (0 to 150; any other draws as 0) from `from` to `to`,
// which have the same size and outlive it.
std::unique_ptr<StyleDrawing> makeStyleDrawing(int style, const pixels::Raster& from, const pixels::Raster& to);

}  // namespace langyu::lumora
