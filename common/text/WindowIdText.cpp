/*
 * Builds the value digit by digit in 64 bits and gives up at the first unfit character, so a
 * partly read id is never returned.
 */
#include "text/WindowIdText.h"

#include <cctype>
#include <cstdint>

namespace langyu::text {

std::optional<unsigned long> windowIdFromText(const std::string& text) {
  int base = 10;
  std::size_t pos = 0;
  // A bare "0x" is too short for this branch, stays decimal and is refused at the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    pos = 2;
  }
  if (pos >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    int digit = 0;
    if (std::isdigit(c)) {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      digit = std::tolower(c) - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    // Testing after each digit keeps the next multiplication, by 16 at most, within 64 bits.
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<unsigned long>(value);
}

}  // namespace langyu::text
