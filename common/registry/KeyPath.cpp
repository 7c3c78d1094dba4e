/*
 * Splits, canonicalizes and compares key paths held as code page 936 bytes. A path is cut by whole
 * characters, because the second byte of a two-byte character may be 0x5C, the byte of a
 * backslash. A caller's path goes through normalizeKeyPath, which joins the pieces of splitKeyPath
 * again; matching rests on foldedName, with sameName comparing two names at hand.
 */
#include "KeyPath.h"

#include <algorithm>

#include "text/CaseFold.h"
#include "text/Cp936.h"
#include "text/Utf8.h"

namespace langyu::registry {

std::vector<std::string_view> splitKeyPath(std::string_view path) {
  std::vector<std::string_view> names;
  if (path.empty()) return names;
  std::size_t start = 0;
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = text::cp936CharLength(path, pos);
    if (length == 1 && path[pos] == '\\') {
      names.push_back(path.substr(start, pos - start));
      start = pos + 1;
    }
    pos += length;
  }
  names.push_back(path.substr(start));
  return names;
}

std::optional<std::string> normalizeKeyPath(std::string_view path) {
  // The length 3 keeps the NUL in the set; made from the bare literal, the view would end before
  // it.
  if (path.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  auto names = splitKeyPath(path);
  // "\a\b\" splits into "", "a", "b", "" and is trimmed to "a\b". In "a\\b" the empty name stands
  // between two others, survives the trimming and fails the path. Backslashes alone trim to "",
  // the root.
  std::size_t first = 0, last = names.size();
  while (first < last && names[first].empty()) ++first;
  while (last > first && names[last - 1].empty()) --last;
  std::string canonical;
  for (std::size_t i = first; i < last; ++i) {
    if (names[i].empty()) return std::nullopt;
    if (i > first) canonical += '\\';
    canonical += names[i];
  }
  return canonical;
}

bool isCanonicalKeyPath(std::string_view path) {
  bool nameStarts = true;  // at the start of the path or right after a backslash
  for (std::size_t pos = 0; pos < path.size();) {
    const std::size_t length = text::cp936CharLength(path, pos);
    const bool backslash = length == 1 && path[pos] == '\\';
    if (backslash && nameStarts) return false;
    nameStarts = backslash;
    pos += length;
  }
  // A path ending in a backslash leaves nameStarts true and is refused; the empty path leaves it
  // true as well but names the root.
  return !nameStarts || path.empty();
}

std::string foldedName(std::string_view cp936) {
  std::string folded;
  folded.reserve(cp936.size());
  for (std::size_t pos = 0; pos < cp936.size();) {
    const char c = cp936[pos];
    if (static_cast<unsigned char>(c) < 0x80) {
      folded += (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c;
      ++pos;
      continue;
    }
    const std::size_t length = text::cp936CharLength(cp936, pos);
    std::size_t next = pos;
    const char32_t character = text::nextCp936CodePoint(cp936, next);
    if (character == text::kReplacementChar) {
      // Bytes that form no character match only themselves; each goes in as
      // a code point of its own (as U+DC80..U+DCFF), so that a trail byte
      // 0x5C never reads as a backslash between key names.
      for (std::size_t i = pos; i < pos + length; ++i) {
        text::appendUtf8(folded, 0xDC00 + static_cast<unsigned char>(cp936[i]));
      }
    } else {
      text::appendUtf8(folded, text::foldCase(character));
    }
    pos += length;
  }
  return folded;
}

bool sameName(std::string_view a, std::string_view b) {
  const auto isAscii = [](std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  };
  // For pure ASCII names the folded form is just the lower-case one, so they are compared in place
  // without building two strings.
  if (!isAscii(a) || !isAscii(b)) return foldedName(a) == foldedName(b);
  const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 0x20) : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace langyu::registry
