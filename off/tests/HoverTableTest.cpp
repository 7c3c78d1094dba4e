/*
 * Checks the hover rules as plain set arithmetic, with no window or mouse events. The first test
 * feeds a list of pointer moves through afterMouseMove, each result becoming the input of the
 * next, and compares the final set of visible controls. The second walks kControls and pins down
 * which controls have a rule at all.
 */
#include <gtest/gtest.h>

#include <vector>

#include "HoverTable.h"

namespace langyu::off {
namespace {

using C = Control;

// The highlight pictures a case looks at.
const ControlSet kHighlights{C::Image3, C::Image7, C::Image8, C::Image9};

struct HoverCase {
  const char* name;
  // Only lit pictures belong here and in litAfter; the test adds the pictures that are visible
  // throughout to both.
  ControlSet litBefore;
  std::vector<Control> movesOver;
  ControlSet litAfter;
};

const HoverCase kCases[] = {
    {"log-off icon lights", {}, {C::Image4}, {C::Image7}},
    {"shut-down icon lights", {}, {C::Image5}, {C::Image8}},
    {"restart icon lights", {}, {C::Image6}, {C::Image9}},
    {"cancel lights", {}, {C::Image2}, {C::Image3}},
    {"straight from log-off onto shut-down", {}, {C::Image4, C::Image5}, {C::Image8}},
    {"icons clear each other, not the cancel", {C::Image3, C::Image7, C::Image8}, {C::Image6}, {C::Image3, C::Image9}},
    {"cancel keeps an icon lit", {C::Image7}, {C::Image2}, {C::Image3, C::Image7}},
    {"background clears everything", {C::Image3, C::Image7, C::Image8, C::Image9}, {C::Image1}, {}},
    {"lit pictures, banner and logo have no handler", {C::Image3, C::Image8},
     {C::Image3, C::Image7, C::Image8, C::Image9, C::Image10, C::Image11}, {C::Image3, C::Image8}},
    {"background then cancel", {C::Image9}, {C::Image1, C::Image2}, {C::Image3}},
};

TEST(HoverTable, MovesShowAndHideExactlyTheTablesPictures) {
  for (const HoverCase& c : kCases) {
    // The normal pictures and the hot area are visible throughout; the
    // table never touches them.
    const ControlSet always{C::Image1, C::Image2, C::Image4, C::Image5, C::Image6, C::Image11};
    ControlSet visible = always.with(c.litBefore);
    for (Control over : c.movesOver) visible = afterMouseMove(visible, over);
    // The whole set is compared, so a move that shows or hides an unrelated picture fails too.
    // Example: Image3, Image7 and Image8 lit, then a move over Image6, must leave Image3 and
    // Image9 plus the constant six.
    EXPECT_EQ(visible, always.with(c.litAfter)) << c.name;
  }
}

TEST(HoverTable, OnlyFiveControlsHaveAMoveHandler) {
  for (const ControlPlace& place : kControls) {
    const bool hasRule = hoverRuleFor(place.control).has_value();
    const bool expected = place.control == C::Image1 || place.control == C::Image2 || place.control == C::Image4 ||
                          place.control == C::Image5 || place.control == C::Image6;
    EXPECT_EQ(hasRule, expected) << static_cast<int>(place.control);
  }
}

}  // namespace
}  // namespace langyu::off
