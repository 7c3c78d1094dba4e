/*
 * Reads integers in two ways over one shared readPrefix and digitValue: parseProfileInt stops at
 * the first character that is no digit and wraps, while parseWholeInt rejects both stray
 * characters and values out of range.
 */
#include "IntegerText.h"

namespace langyu::ini {
namespace {

int digitValue(char c, int base) {
  int v = -1;
  if (c >= '0' && c <= '9') v = c - '0';
  else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
  else if (c >= 'A' && c <= 'F') v = c - 'A' + 10;
  // The base check turns "a" (10) away in decimal, and lets -1 through as -1.
  return v < base ? v : -1;
}

struct Prefix {
  bool negative = false;
  int base = 10;
  std::size_t digitsAt = 0;
};

Prefix readPrefix(std::string_view s, std::size_t pos) {
  Prefix p;
  if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) p.negative = s[pos++] == '-';
  if (pos + 1 < s.size() && s[pos] == '0' && (s[pos + 1] == 'x' || s[pos + 1] == 'X')) {
    p.base = 16;
    pos += 2;
  }
  p.digitsAt = pos;
  return p;
}

}  // namespace

std::int32_t parseProfileInt(std::string_view s) {
  std::size_t pos = 0;
  while (pos < s.size() && (s[pos] == ' ' || s[pos] == '\t')) ++pos;
  const Prefix p = readPrefix(s, pos);
  std::uint32_t value = 0;
  for (pos = p.digitsAt; pos < s.size(); ++pos) {
    const int d = digitValue(s[pos], p.base);
    if (d < 0) break;
    // Unsigned arithmetic makes the wrap well defined: 4294967295 becomes 0xFFFFFFFF, which is
    // returned as -1.
    value = value * static_cast<std::uint32_t>(p.base) + static_cast<std::uint32_t>(d);
  }
  if (p.negative) value = 0u - value;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> parseWholeInt(std::string_view s) {
  const Prefix p = readPrefix(s, 0);
  // True for "", "-" and "0x", where no digit follows the prefix.
  if (p.digitsAt == s.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (std::size_t pos = p.digitsAt; pos < s.size(); ++pos) {
    const int d = digitValue(s[pos], p.base);
    if (d < 0) return std::nullopt;
    value = value * static_cast<std::uint64_t>(p.base) + static_cast<std::uint64_t>(d);
    // Checked after each digit, so value is at most 0xFFFFFFFF before the next multiplication and
    // cannot overflow 64 bits, however long the text.
    if (value > 0xFFFFFFFFull) return std::nullopt;
  }
  if (p.base == 16) {
    // Eight hex digits name the 32-bit pattern: 0xFFFFFFFF is -1.
    const auto bits = static_cast<std::uint32_t>(p.negative ? 0u - value : value);
    return static_cast<std::int32_t>(bits);
  }
  const std::int64_t signedValue = p.negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
  // Compared in 64 bits after the sign is applied, so -2147483648 passes and 2147483648 does not.
  if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(signedValue);
}

}  // namespace langyu::ini
