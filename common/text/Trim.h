#pragma once
// Trimming the blanks at either end of a text. Which characters count as
// blanks is the caller's rule: settings files trim spaces and tabs, command
// lines also line ends, a bound file path spaces only.

#include <string_view>

namespace langyu::text {

inline constexpr std::string_view kSpacesAndTabs = " \t";
inline constexpr std::string_view kLineBlanks = " \t\r\n";
inline constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";  // as the C library counts it

constexpr std::string_view trimLeft(std::string_view s, std::string_view blanks = kSpacesAndTabs) {
  while (!s.empty() && blanks.find(s.front()) != std::string_view::npos) s.remove_prefix(1);
  return s;
}

constexpr std::string_view trimRight(std::string_view s, std::string_view blanks = kSpacesAndTabs) {
  while (!s.empty() && blanks.find(s.back()) != std::string_view::npos) s.remove_suffix(1);
  return s;
}

constexpr std::string_view trim(std::string_view s, std::string_view blanks = kSpacesAndTabs) {
  return trimRight(trimLeft(s, blanks), blanks);
}

}  // namespace langyu::text
