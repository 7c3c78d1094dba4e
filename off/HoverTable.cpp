/*
 * Finds the rule for a control in kHoverRules and applies it to a set of visible controls,
 * unchanged if there is none.
 */
#include "HoverTable.h"

namespace langyu::off {

std::optional<HoverRule> hoverRuleFor(Control movedOver) {
  for (const HoverRule& rule : kHoverRules) {
    if (rule.movedOver == movedOver) return rule;
  }
  return std::nullopt;
}

ControlSet afterMouseMove(ControlSet visible, Control movedOver) {
  const std::optional<HoverRule> rule = hoverRuleFor(movedOver);
  return rule ? visible.without(rule->hides).with(rule->shows) : visible;
}

}  // namespace langyu::off
