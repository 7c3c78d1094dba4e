/*
 * Three of the four readers share one scan, which takes a sign and digits and reports where it
 * stopped; each reader then decides whether leftover text, a sign or an oversized value is refused
 * or clamped. decimalNumber hands its text to std::from_chars instead. Refused text comes back as
 * an empty optional.
 */
#include "text/Numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "text/Trim.h"

namespace langyu::text {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

struct Digits {
  bool negative = false;
  std::int64_t magnitude = 0;  // held at 2^32 at the most
  std::size_t end = 0;         // the first character after the digits
  bool any = false;
};

// An optional sign and the decimal digits that follow it, from the start.
Digits readDigits(std::string_view text) {
  // One more than the largest unsigned 32-bit value, so a capped number still fails every range
  // check. Capping at each digit also keeps the next multiplication by 10 far inside 64 bits,
  // however long the text is.
  constexpr std::int64_t kCap = std::int64_t{UINT32_MAX} + 1;
  Digits d;
  std::size_t pos = 0;
  // A sign is consumed even when no digit follows; "-" then ends with any still false, which is
  // how callers refuse it.
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) d.negative = text[pos++] == '-';
  for (; pos < text.size() && isDigit(text[pos]); ++pos) {
    d.magnitude = std::min(d.magnitude * 10 + (text[pos] - '0'), kCap);
    d.any = true;
  }
  d.end = pos;
  return d;
}

}  // namespace

std::optional<std::int32_t> wholeNumber(std::string_view text) {
  const Digits d = readDigits(text);
  if (!d.any || d.end != text.size()) return std::nullopt;
  const std::int64_t value = d.negative ? -d.magnitude : d.magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::optional<std::int32_t> leadingNumber(std::string_view text) {
  const Digits d = readDigits(trimLeft(text, kWhiteSpace));
  if (!d.any) return std::nullopt;
  const std::int64_t value = d.negative ? -d.magnitude : d.magnitude;
  // "9999999999" was held at 4294967296 and becomes 2147483647 here.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

std::optional<std::uint32_t> digitsNumber(std::string_view text) {
  // readDigits would accept a leading sign, so the first character is checked beforehand.
  if (text.empty() || !isDigit(text.front())) return std::nullopt;
  const Digits d = readDigits(text);
  if (d.end != text.size() || d.magnitude > UINT32_MAX) return std::nullopt;
  return static_cast<std::uint32_t>(d.magnitude);
}

std::optional<double> decimalNumber(std::string_view text) {
  // from_chars takes a minus but no plus sign.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    // Without this, "+-5" would lose its plus and be read as -5.
    if (text.starts_with('-')) return std::nullopt;
  }
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops quietly at the first character it cannot use and does parse "inf" and "nan",
  // hence the end and isfinite checks.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace langyu::text
