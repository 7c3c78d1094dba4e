/*
 * Turns REGEDIT4 text into a HiveDocument and back. parseHive() splits the text into lines, lets
 * headers choose the current block and passes the lines below a key of this hive to readEntry(),
 * which yields a typed value or keeps the lines as written. serializeHive() walks the blocks in
 * order, and appendEntry() writes their entries. Blank lines between entries are dropped on
 * reading and set anew on writing. Quoted strings are walked by characters, since a backslash byte
 * can be the second half of one.
 */
#include "HiveText.h"

#include <cstdio>
#include <optional>

#include "text/Cp936.h"
#include "KeyPath.h"
#include "text/Trim.h"

namespace langyu::registry {
namespace {

constexpr std::string_view kSignature = "REGEDIT4";
constexpr std::string_view kLineEnd = "\r\n";

using Lines = std::vector<std::string_view>;

using text::trim;
using text::trimLeft;
using text::trimRight;

// Root names and type words are ASCII.
bool equalsAscii(std::string_view a, std::string_view b) { return sameName(a, b); }

bool isHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// Expects a hex digit. Setting bit 0x20 makes letters lower case: 'F' becomes 'f', which gives 5 +
// 10 = 15.
int hexValue(char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; }

// Lines end at LF; a CR before it belongs to the line end.
Lines splitLines(std::string_view bytes) {
  // The lines are views into `bytes`, which must outlive them.
  Lines lines;
  while (!bytes.empty()) {
    const auto lf = bytes.find('\n');
    std::string_view line = bytes.substr(0, lf);
    // Text after the last LF is a line too, but a text that ends in LF gets no empty line after
    // it.
    bytes.remove_prefix(lf == std::string_view::npos ? bytes.size() : lf + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
  }
  return lines;
}

// --- strings -----------------------------------------------------------------

// Reads the quoted string at the start of `s` and moves `s` past it. Only a
// backslash or quote after a backslash is an escape; any other, a missing
// closing quote or a NUL byte makes the line unreadable.
std::optional<std::string> readQuoted(std::string_view& s) {
  if (s.empty() || s.front() != '"') return std::nullopt;
  std::string out;
  for (std::size_t pos = 1; pos < s.size();) {
    const std::size_t length = text::cp936CharLength(s, pos);
    if (length == 1) {
      const char c = s[pos];
      if (c == '"') {
        // `s` moves only on success: "a\"b"=1 returns a"b and leaves =1, while an unreadable
        // string leaves `s` where it was.
        s.remove_prefix(pos + 1);
        return out;
      }
      if (c == '\0') return std::nullopt;
      if (c == '\\') {
        if (pos + 1 >= s.size() || (s[pos + 1] != '\\' && s[pos + 1] != '"')) return std::nullopt;
        out += s[pos + 1];
        pos += 2;
        continue;
      }
    }
    out.append(s, pos, length);
    pos += length;
  }
  return std::nullopt;
}

// The reverse of readQuoted(): C:\a is written as "C:\\a". Line breaks and NUL have no escape
// here, so appendEntry() tests a value's text with fitsInQuotes() first.
void appendQuoted(std::string& out, std::string_view s) {
  out += '"';
  for (std::size_t pos = 0; pos < s.size();) {
    const std::size_t length = text::cp936CharLength(s, pos);
    if (length == 1 && (s[pos] == '\\' || s[pos] == '"')) out += '\\';
    out.append(s, pos, length);
    pos += length;
  }
  out += '"';
}

// A string goes into quotes when that form reads back to the same bytes on
// one line.
bool fitsInQuotes(std::string_view s) {
  // The explicit length 3 keeps the NUL in the search set; without it the literal would end before
  // the NUL.
  return s.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos && text::isWellFormedCp936(s);
}

// Writes AB as hex(1):41,42,00 and an empty string as hex(1):00. The closing 00 is the one
// readEntry() takes off again.
void appendHexString(std::string& out, std::string_view s) {
  out += "hex(1):";
  char byte[4];
  // Unsigned, because a negative char would be widened and print as more than two digits.
  for (unsigned char c : s) {
    std::snprintf(byte, sizeof byte, "%02x,", c);
    out += byte;
  }
  out += "00";
}

// --- values ------------------------------------------------------------------

struct ValueHead {
  std::string name;
  // Stays a view into the line given to readValueHead(); readEntry() computes an offset from it.
  std::string_view data;  // after "=" and blanks
};

std::optional<ValueHead> readValueHead(std::string_view line) {
  std::string_view rest = trimLeft(line);
  ValueHead head;
  // @ leaves the name empty, just as "" does, so both spellings mean the default value and
  // appendValueName() writes either as @.
  if (!rest.empty() && rest.front() == '@') {
    rest.remove_prefix(1);
  } else if (auto name = readQuoted(rest)) {
    head.name = std::move(*name);
  } else {
    return std::nullopt;
  }
  rest = trimLeft(rest);
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  head.data = trimLeft(rest.substr(1));
  return head;
}

// The type word before the colon ("dword", "hex", "hex(2)", "qword" ...) and
// the text after it.
std::optional<std::pair<std::string_view, std::string_view>> splitTypeTag(std::string_view data) {
  std::size_t pos = 0;
  while (pos < data.size() && ((data[pos] | 0x20) >= 'a' && (data[pos] | 0x20) <= 'z')) ++pos;
  if (pos == 0) return std::nullopt;
  if (pos < data.size() && data[pos] == '(') {
    // Steps past the parenthesis first, so that `digits` marks where the number starts; hex() has
    // none and is refused.
    const std::size_t digits = ++pos;
    while (pos < data.size() && isHexDigit(data[pos])) ++pos;
    if (pos == digits || pos >= data.size() || data[pos] != ')') return std::nullopt;
    ++pos;
  }
  if (pos >= data.size() || data[pos] != ':') return std::nullopt;
  return std::make_pair(data.substr(0, pos), data.substr(pos + 1));
}

std::optional<std::uint32_t> parseDword(std::string_view digits) {
  digits = trimRight(digits);
  // Eight digits fill 32 bits exactly, so the shifts below lose nothing. 1f becomes 1, then 16 +
  // 15 = 31.
  if (digits.empty() || digits.size() > 8) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    if (!isHexDigit(c)) return std::nullopt;
    value = value << 4 | static_cast<std::uint32_t>(hexValue(c));
  }
  return value;
}

// "41,42,00" as bytes; blanks around the numbers are allowed.
std::optional<std::string> parseHexBytes(std::string_view list) {
  std::string bytes;
  // An empty list is valid and means no bytes, but an empty item is not: "41," fails at its second
  // item.
  if (trim(list).empty()) return bytes;
  for (;;) {
    const auto comma = list.find(',');
    const std::string_view number = trim(list.substr(0, comma));
    if (number.empty() || number.size() > 2 || !isHexDigit(number[0]) ||
        (number.size() == 2 && !isHexDigit(number[1]))) {
      return std::nullopt;
    }
    // A single digit stands for the whole byte: 4 gives 4, while 4f gives 4 * 16 + 15 = 79.
    bytes += static_cast<char>(number.size() == 1 ? hexValue(number[0]) : hexValue(number[0]) * 16 + hexValue(number[1]));
    if (comma == std::string_view::npos) return bytes;
    list.remove_prefix(comma + 1);
  }
}

bool endsWithContinuation(std::string_view line) {
  line = trimRight(line);
  if (line.empty()) return false;
  std::size_t last = std::string_view::npos;
  // Finds where the last character starts. In a line ending in 81 5C that is the 81, so the final
  // backslash byte does not continue the line.
  for (std::size_t pos = 0; pos < line.size(); pos += text::cp936CharLength(line, pos)) last = pos;
  return last == line.size() - 1 && line.back() == '\\';
}

// The physical lines of a value that continues while a line ends with a
// backslash; a continuation at the end of the file takes an empty line.
std::vector<std::string> takeContinuedLines(const Lines& lines, std::size_t& index) {
  std::vector<std::string> taken{std::string(lines[index])};
  while (endsWithContinuation(taken.back())) {
    // `index` ends on the last line taken, and the loop in parseHive() then steps to the next
    // entry. The empty line added at the end of the file is stored too, so an entry written after
    // this one is not read as its continuation.
    taken.emplace_back(index + 1 < lines.size() ? lines[++index] : std::string_view());
  }
  return taken;
}

// The logical line: continuations dropped, following lines without their indent.
std::string joinContinuedLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string_view piece = i == 0 ? std::string_view(lines[i]) : trimLeft(lines[i]);
    if (i + 1 < lines.size()) piece = trimRight(piece).substr(0, trimRight(piece).size() - 1);
    joined += piece;
  }
  return joined;
}

// The kind stays KeptLine, so the empty name is not mistaken for the default value.
HiveEntry keptLines(std::vector<std::string> lines) {
  HiveEntry entry;
  entry.lines = std::move(lines);
  return entry;
}

// Reads the value starting at lines[index] (advancing over continued lines).
HiveEntry readEntry(const Lines& lines, std::size_t& index) {
  const std::string_view line = lines[index];
  auto head = readValueHead(line);
  if (!head) return keptLines({std::string(line)});

  if (!head->data.empty() && head->data.front() == '"') {
    std::string_view rest = head->data;
    auto text = readQuoted(rest);
    // Anything but blanks after the closing quote keeps the whole line as written instead of
    // losing that rest.
    if (!text || !trimRight(rest).empty()) return keptLines({std::string(line)});
    return HiveEntry::string(std::move(head->name), std::move(*text));
  }

  const auto tag = splitTypeTag(head->data);
  if (!tag) return keptLines({std::string(line)});
  if (equalsAscii(tag->first, "dword")) {
    const auto number = parseDword(tag->second);
    if (!number) return keptLines({std::string(line)});
    return HiveEntry::integer(std::move(head->name), *number);
  }

  HiveEntry other;
  other.kind = HiveEntry::Kind::Other;
  // Taken before the type is looked at more closely, so `index` passes the continued lines even
  // when their bytes cannot be read.
  other.lines = takeContinuedLines(lines, index);
  if (equalsAscii(tag->first, "hex(1)")) {
    // A string in hex form: its bytes and one closing 00.
    const std::size_t dataStart = static_cast<std::size_t>(tag->second.data() - line.data());
    // The start of the first line is joined unchanged, so an offset found in `line` also fits the
    // joined text.
    const std::string joined = joinContinuedLines(other.lines);
    const auto bytes = parseHexBytes(std::string_view(joined).substr(dataStart));
    // The first 00 must also be the last byte: 41,42,00 becomes the string AB, but 41,00,42,00
    // stays of kind Other with its lines.
    if (bytes && !bytes->empty() && bytes->find('\0') == bytes->size() - 1) {
      return HiveEntry::string(std::move(head->name), bytes->substr(0, bytes->size() - 1));
    }
  }
  // The name is kept beside the lines so that look-ups, replacement and deletion find this value
  // too.
  other.name = std::move(head->name);
  return other;
}

bool isSectionHeader(std::string_view trimmed) {
  return trimmed.size() >= 2 && trimmed.front() == '[' && trimmed.back() == ']';
}

// The block a header opens: a key of this hive (merged with an earlier block
// of the same key) or a foreign block kept as written.
std::size_t openSection(HiveDocument& doc, std::string_view line) {
  const std::string_view inner = trim(line).substr(1, trim(line).size() - 2);
  const std::string_view root = doc.rootName();
  // The root is compared without regard to case. A header such as [-HKEY_CURRENT_USER\A] fails
  // here because of its minus sign and becomes a foreign block.
  if (inner.size() >= root.size() && equalsAscii(inner.substr(0, root.size()), root)) {
    if (inner.size() == root.size()) return doc.openKeyBlock("");
    const std::string_view path = inner.substr(root.size() + 1);
    // The backslash test keeps a longer root name that merely begins with this one from being
    // taken for it.
    if (inner[root.size()] == '\\' && !path.empty() && isCanonicalKeyPath(path)) return doc.openKeyBlock(path);
  }
  return doc.openForeignBlock(std::string(line));
}

void appendValueName(std::string& out, std::string_view name) {
  if (name.empty()) {
    out += '@';
  } else {
    appendQuoted(out, name);
  }
  out += '=';
}

void appendEntry(std::string& out, const HiveEntry& entry) {
  switch (entry.kind) {
    case HiveEntry::Kind::String:
      appendValueName(out, entry.name);
      if (fitsInQuotes(entry.text)) {
        appendQuoted(out, entry.text);
      } else {
        appendHexString(out, entry.text);
      }
      out += kLineEnd;
      return;
    case HiveEntry::Kind::Integer: {
      appendValueName(out, entry.name);
      char digits[16];
      // Padded to eight digits: 31 is written as dword:0000001f, 14 characters and a NUL in the 16
      // bytes.
      std::snprintf(digits, sizeof digits, "dword:%08x", static_cast<unsigned>(entry.number));
      out += digits;
      out += kLineEnd;
      return;
    }
    case HiveEntry::Kind::Other:
    case HiveEntry::Kind::KeptLine:
      // The lines already contain the name and type, so nothing is put before them; only the line
      // ends are written anew.
      for (const auto& line : entry.lines) {
        out += line;
        out += kLineEnd;
      }
      return;
  }
}

}  // namespace

HiveDocument parseHive(std::string_view bytes, std::string rootName) {
  HiveDocument doc(std::move(rootName));
  const Lines lines = splitLines(bytes);
  doc.reserve(lines.size());
  constexpr std::size_t kNoSection = static_cast<std::size_t>(-1);
  std::size_t current = kNoSection;
  bool signatureChecked = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const std::string_view trimmed = trim(line);
    if (trimmed.empty()) continue;
    // Only the first line that is not blank can be the signature. If it is something else, it is
    // handled like any other line, so a text without a signature is read as well.
    if (!signatureChecked) {
      signatureChecked = true;
      if (trimmed == kSignature) continue;
    }
    if (isSectionHeader(trimmed)) {
      current = openSection(doc, line);
    } else if (current == kNoSection) {
      doc.addPreambleLine(std::string(line));
    } else if (!doc.sections()[current].ofThisHive) {
      // Values of a foreign block are not interpreted, so repeated names there do not replace one
      // another.
      doc.addEntry(current, keptLines({std::string(line)}));
    } else {
      // `i` is passed by reference and moves over the lines that continue the value.
      doc.addEntry(current, readEntry(lines, i));
    }
  }
  return doc;
}

std::string serializeHive(const HiveDocument& doc) {
  std::string out(kSignature);
  out += kLineEnd;
  out += kLineEnd;
  if (!doc.preamble().empty()) {
    for (const auto& line : doc.preamble()) {
      out += line;
      out += kLineEnd;
    }
    out += kLineEnd;
  }
  for (const auto& section : doc.sections()) {
    // The header is rebuilt from the root name and the path, so repeated blocks of a key come out
    // as one, at the place of the first.
    if (section.ofThisHive) {
      out += '[';
      out += doc.rootName();
      if (!section.path.empty()) {
        out += '\\';
        out += section.path;
      }
      out += ']';
    } else {
      out += section.header;
    }
    out += kLineEnd;
    for (const auto& entry : section.entries) appendEntry(out, entry);
    out += kLineEnd;
  }
  return out;
}

}  // namespace langyu::registry
