#pragma once
// Minimal UTF-8 stepping used by the code page and case helpers.

#include <cstddef>
#include <string>
#include <string_view>

namespace langyu::text {

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Decodes the code point at `pos` and advances `pos` past it. A malformed
// sequence yields U+FFFD and advances by one byte, so every input terminates.
char32_t nextCodePoint(std::string_view utf8, std::size_t& pos);

void appendUtf8(std::string& out, char32_t cp);

}  // namespace langyu::text
