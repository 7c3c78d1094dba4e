#pragma once
// Code page 936 (GBK), the text encoding of every settings file on disk.
//
// Decoding follows Windows' code page 936 (0x80 is the euro sign). Characters
// that code page 936 lacks are encoded in their GB18030 four-byte form, which
// Windows shows as two unknown characters but which we read back unchanged:
// nothing the user types is lost, and every code page 936 file means the same.

#include <cstddef>
#include <string>
#include <string_view>

namespace langyu::text {

// Length in bytes of the character starting at `pos`: 1, 2 or 4. A lead byte
// counts as the start of a longer character only when the bytes after it are
// valid for one, so a broken lead byte never swallows a quote or backslash.
std::size_t cp936CharLength(std::string_view bytes, std::size_t pos);

// True when every lead byte starts a complete character.
bool isWellFormedCp936(std::string_view bytes);

// The longest prefix of `bytes` of at most `maxBytes` bytes that ends on a
// character boundary: a read capacity never returns half a character.
std::string_view cp936Prefix(std::string_view bytes, std::size_t maxBytes);

// Bytes that form no character decode to U+FFFD, one per byte.
std::string cp936ToUtf8(std::string_view bytes);

// Malformed UTF-8 encodes as '?'.
std::string utf8ToCp936(std::string_view utf8);

// Decodes the one character at `pos` (advancing `pos`), U+FFFD when it is invalid.
char32_t nextCp936CodePoint(std::string_view bytes, std::size_t& pos);

}  // namespace langyu::text
