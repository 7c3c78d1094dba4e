/*
 * Measures characters by looking at up to four bytes from a position, which must lie inside the
 * text. 81 5C has length 2, but 81 22 has length 1, so the quote stays a character of its own.
 */
#include "Cp936Chars.h"

namespace langyu::registry {
namespace {

bool isLead(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool isTrail(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE); }
bool isDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

}  // namespace

std::size_t cp936CharLengthStrict(std::string_view s, std::size_t pos) {
  const auto at = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (!isLead(at(pos)) || pos + 1 >= s.size()) return 1;
  if (isTrail(at(pos + 1))) return 2;
  // The four-byte form needs pos + 3 inside the text: 81 30 81 30 gives 4.
  if (isDigit(at(pos + 1)) && pos + 3 < s.size() && isLead(at(pos + 2)) && isDigit(at(pos + 3))) return 4;
  return 1;
}

bool isWellFormedCp936(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = cp936CharLengthStrict(s, pos);
    if (length == 1 && isLead(static_cast<unsigned char>(s[pos]))) return false;
    pos += length;
  }
  return true;
}

}  // namespace langyu::registry
