#pragma once
// Stepping through code page 936 bytes one whole character at a time.
//
// A backslash or a quote byte can be the second byte of a Chinese character,
// so key paths are split and strings escaped by characters, never by bytes.
// Unlike a lenient decoder, a lead byte counts as the start of a two-byte
// character only when the next byte is a valid second byte: a broken lead
// byte never swallows the quote or backslash after it.

#include <cstddef>
#include <string_view>

namespace langyu::registry {

// Length of the character at `pos`: 1, 2 (lead and trail byte) or 4 (the
// GB18030 form lead, digit, lead, digit).
std::size_t cp936CharLengthStrict(std::string_view bytes, std::size_t pos);

// True when every lead byte in `bytes` starts a complete character.
bool isWellFormedCp936(std::string_view bytes);

}  // namespace langyu::registry
