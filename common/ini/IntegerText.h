#pragma once
// The two ways settings files turn text into integers.

#include <cstdint>
#include <optional>
#include <string_view>

namespace langyu::ini {

// As Windows' integer profile read: leading blanks, a sign, then "0x" and hex
// digits or decimal digits, up to the first other character; no digits give 0.
// Overflow wraps as the 32-bit result does.
std::int32_t parseProfileInt(std::string_view text);

// The whole text must be one integer: decimal, or hexadecimal after "0x"/"0X",
// optionally signed. Anything else, or a value outside 32 bits, gives nothing.
std::optional<std::int32_t> parseWholeInt(std::string_view text);

}  // namespace langyu::ini
