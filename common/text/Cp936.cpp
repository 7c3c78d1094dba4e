/*
 * Converts text between UTF-8 and code page 936 one character at a time through iconv, with ASCII
 * copied directly. Byte patterns alone decide how long a code page 936 character is, and that
 * length picks the CP936 or GB18030 decoder. Encoding tries CP936 first and falls back to GB18030;
 * what neither accepts becomes '?'.
 */
#include "Cp936.h"

#include <iconv.h>

#include <cerrno>
#include <stdexcept>

#include "Utf8.h"

namespace langyu::text {
namespace {

bool isLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFE); }
bool isDigit(unsigned char c) { return c >= 0x30 && c <= 0x39; }

// One conversion descriptor per direction and thread; iconv_open is costly.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    // iconv_open signals failure with -1, not null. Throwing here means the destructor does not
    // run, so iconv_close never gets that value.
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {
      throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts one whole character; false when the target set lacks it.
  bool convert(std::string_view in, std::string& out) {
    // Returns the descriptor to its initial state, so that a conversion that failed earlier cannot
    // affect this one.
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char buffer[16];
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    char* outPtr = buffer;
    std::size_t outLeft = sizeof buffer;
    if (iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return false;
    }
    // Output is appended only after full success, so a caller can pass the same string to another
    // converter after a failure.
    out.append(buffer, static_cast<std::size_t>(outPtr - buffer));
    return true;
  }

 private:
  iconv_t cd_;
};

Converter& cp936Decoder() {
  thread_local Converter c("UTF-8", "CP936");
  return c;
}
Converter& gb18030Decoder() {
  thread_local Converter c("UTF-8", "GB18030");
  return c;
}
Converter& cp936Encoder() {
  thread_local Converter c("CP936", "UTF-8");
  return c;
}
Converter& gb18030Encoder() {
  thread_local Converter c("GB18030", "UTF-8");
  return c;
}

}  // namespace

// pos must be less than s.size(), because the byte there is read first.
std::size_t cp936CharLength(std::string_view s, std::size_t pos) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  if (!isLeadByte(byte(pos)) || pos + 1 >= s.size()) return 1;
  // Digits end at 0x39 and trail bytes start at 0x40, so the two forms cannot be confused: 0x81
  // 0x30 0x81 0x30 fails this test and counts as four bytes.
  if (isTrailByte(byte(pos + 1))) return 2;
  // GB18030 four-byte form: lead, digit, lead, digit.
  if (isDigit(byte(pos + 1)) && pos + 3 < s.size() && isLeadByte(byte(pos + 2)) && isDigit(byte(pos + 3))) return 4;
  return 1;
}

bool isWellFormedCp936(std::string_view s) {
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = cp936CharLength(s, pos);
    // Length 1 on a lead byte means that the bytes after it are missing or do not fit.
    if (length == 1 && isLeadByte(static_cast<unsigned char>(s[pos]))) return false;
    pos += length;
  }
  return true;
}

std::string_view cp936Prefix(std::string_view s, std::size_t maxBytes) {
  if (s.size() <= maxBytes) return s;
  std::size_t pos = 0;
  while (pos < s.size()) {
    const std::size_t next = pos + cp936CharLength(s, pos);
    // With two-byte characters and a limit of 3, the second would end at 4, so the result stops at
    // 2.
    if (next > maxBytes) break;
    pos = next;
  }
  return s.substr(0, pos);
}

char32_t nextCp936CodePoint(std::string_view s, std::size_t& pos) {
  const unsigned char lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) {
    ++pos;
    return lead;
  }
  const std::size_t length = cp936CharLength(s, pos);
  std::string utf8;
  Converter& decoder = length == 4 ? gb18030Decoder() : cp936Decoder();
  if (!decoder.convert(s.substr(pos, length), utf8)) {
    ++pos;  // resynchronise on the next byte
    return kReplacementChar;
  }
  pos += length;
  std::size_t p = 0;
  return nextCodePoint(utf8, p);
}

std::string cp936ToUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size() + s.size() / 2);
  std::size_t pos = 0;
  while (pos < s.size()) {
    const unsigned char c = static_cast<unsigned char>(s[pos]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++pos;
    } else {
      appendUtf8(out, nextCp936CodePoint(s, pos));
    }
  }
  return out;
}

std::string utf8ToCp936(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  std::size_t pos = 0;
  while (pos < utf8.size()) {
    const unsigned char c = static_cast<unsigned char>(utf8[pos]);
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++pos;
      continue;
    }
    const std::size_t start = pos;
    const char32_t cp = nextCodePoint(utf8, pos);
    const std::string_view character = utf8.substr(start, pos - start);
    // A genuine U+FFFD in the input is told from a decoding error by its three bytes and goes on
    // to the encoders.
    if (cp == kReplacementChar && character != "\xEF\xBF\xBD") {
      out += '?';
    } else if (!cp936Encoder().convert(character, out) && !gb18030Encoder().convert(character, out)) {
      out += '?';
    }
  }
  return out;
}

}  // namespace langyu::text
