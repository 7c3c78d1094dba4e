#pragma once
// Numbers read from decimal text (settings files, registry values, command
// lines, edit fields), each reader named for what it accepts.

#include <cstdint>
#include <optional>
#include <string_view>

namespace langyu::text {

// The whole text as one decimal number with an optional sign ("05000" is
// 5000, "+1" is 1); nothing for an empty text, any other character, or a value
// beyond 32 bits.
std::optional<std::int32_t> wholeNumber(std::string_view text);

// The number a text begins with: white space, an optional sign, at least one
// digit, up to the first other character ("  +700 flakes" is 700); saturated
// at the 32-bit limits. Nothing when the text begins with no number.
std::optional<std::int32_t> leadingNumber(std::string_view text);

// The whole text as decimal digits only, no sign or blank ("0042" is 42), up
// to 4294967295; nothing for an empty text, any other character, or a larger
// value.
std::optional<std::uint32_t> digitsNumber(std::string_view text);

// The whole text as one finite decimal number that may have a fraction and an
// exponent, with an optional sign ("05000", "+1", "-.5", "5000.5",
// "1.5E+04"); nothing for an empty text, any other character (blanks, group
// separators, "0x", "inf", "nan"), or a value beyond the range of a double.
std::optional<double> decimalNumber(std::string_view text);

}  // namespace langyu::text
