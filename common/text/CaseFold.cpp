/*
 * Folds letters to lower case one code point at a time and builds two equality tests and a file
 * name order on that. The equality tests walk their strings with separate positions, because
 * matching characters may differ in byte length; both strings must end together for a match.
 */
#include "CaseFold.h"

#include "Cp936.h"
#include "Utf8.h"

namespace langyu::text {

char32_t foldCase(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + 0x20 : c;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;                      // Latin-1
  if (c >= 0x100 && c <= 0x137 && c % 2 == 0) return c + 1;                           // Latin Extended-A
  // Upper case sits on odd values in this stretch, so 0x139 becomes 0x13A, while the ranges around
  // it pair an even value with the next odd one.
  if (c >= 0x139 && c <= 0x148 && c % 2 == 1) return c + 1;
  if (c >= 0x14A && c <= 0x177 && c % 2 == 0) return c + 1;
  if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2) return c + 0x20;                      // Greek
  if (c >= 0x410 && c <= 0x42F) return c + 0x20;                                      // Cyrillic
  // These capitals lie 0x50 below their small forms: 0x401 becomes 0x451.
  if (c >= 0x400 && c <= 0x40F) return c + 0x50;
  if (c >= 0x2160 && c <= 0x216F) return c + 0x10;                                   // Roman numerals
  if (c >= 0xFF21 && c <= 0xFF3A) return c + 0x20;                                   // full-width Latin
  return c;
}

bool equalsIgnoreCaseUtf8(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (foldCase(nextCodePoint(a, i)) != foldCase(nextCodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

bool equalsIgnoreCaseCp936(std::string_view a, std::string_view b) {
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    const unsigned char ca = static_cast<unsigned char>(a[i]);
    const unsigned char cb = static_cast<unsigned char>(b[j]);
    if (ca < 0x80 && cb < 0x80) {
      if (foldCase(ca) != foldCase(cb)) return false;
      ++i, ++j;
      continue;
    }
    const std::size_t la = cp936CharLength(a, i);
    const std::size_t lb = cp936CharLength(b, j);
    // Identical bytes match without a conversion, even when they decode to no valid character.
    if (a.substr(i, la) == b.substr(j, lb)) {
      i += la, j += lb;
      continue;
    }
    if (foldCase(nextCp936CodePoint(a, i)) != foldCase(nextCp936CodePoint(b, j))) return false;
  }
  return i == a.size() && j == b.size();
}

namespace {

std::string foldedCp936(std::string_view utf8) {
  std::string folded;
  folded.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) appendUtf8(folded, foldCase(nextCodePoint(utf8, i)));
  return utf8ToCp936(folded);
}

}  // namespace

bool fileNameLess(std::string_view a, std::string_view b) {
  const std::string fa = foldedCp936(a), fb = foldedCp936(b);
  // "A.txt" and "a.txt" fold alike, so their unfolded bytes decide, and 0x41 before 0x61 puts
  // "A.txt" first.
  if (fa != fb) return fa < fb;
  return utf8ToCp936(a) < utf8ToCp936(b);
}

}  // namespace langyu::text
