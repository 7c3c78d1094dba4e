#pragma once
// Hover highlighting: a mouse move over one of five controls shows some
// highlight pictures and hides others; nothing else changes. So a lit icon or
// the lit cancel button stays lit until the pointer moves over the background
// or another icon, and only the background clears the cancel highlight.

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "DialogLayout.h"

namespace langyu::off {

// A set of controls, one bit per control.
class ControlSet {
 public:
  constexpr ControlSet() = default;
  constexpr ControlSet(std::initializer_list<Control> controls) {
    for (Control c : controls) bits_ |= bit(c);
  }

  constexpr bool contains(Control c) const { return (bits_ & bit(c)) != 0; }
  constexpr ControlSet with(ControlSet other) const { return fromBits(bits_ | other.bits_); }
  constexpr ControlSet without(ControlSet other) const { return fromBits(bits_ & ~other.bits_); }
  friend constexpr bool operator==(ControlSet, ControlSet) = default;

 private:
  static constexpr std::uint32_t bit(Control c) { return std::uint32_t{1} << static_cast<int>(c); }
  static constexpr ControlSet fromBits(std::uint32_t bits) {
    ControlSet s;
    s.bits_ = bits;
    return s;
  }
  std::uint32_t bits_ = 0;
};

struct HoverRule {
  Control movedOver;
  ControlSet shows;
  ControlSet hides;
};

inline constexpr HoverRule kHoverRules[] = {
    {Control::Image4, {Control::Image7}, {Control::Image8, Control::Image9}},
    {Control::Image5, {Control::Image8}, {Control::Image7, Control::Image9}},
    {Control::Image6, {Control::Image9}, {Control::Image7, Control::Image8}},
    {Control::Image2, {Control::Image3}, {}},
    {Control::Image1, {}, {Control::Image3, Control::Image7, Control::Image8, Control::Image9}},
};

// The rule of a control's mouse-move handler; none for controls without one.
std::optional<HoverRule> hoverRuleFor(Control movedOver);

// The visible controls after a mouse move over `movedOver`.
ControlSet afterMouseMove(ControlSet visible, Control movedOver);

}  // namespace langyu::off
