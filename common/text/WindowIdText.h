#pragma once
// An X window id as a screen-saver daemon passes it on a command line or in
// XSCREENSAVER_WINDOW: the whole text, decimal digits or hexadecimal after
// "0x", non-zero and within 32 bits.

#include <optional>
#include <string>

namespace langyu::text {

std::optional<unsigned long> windowIdFromText(const std::string& text);

}  // namespace langyu::text
