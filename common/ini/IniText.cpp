/*
 * Looks up and edits INI text directly in its bytes, with no parsed copy. find, set and erase each
 * begin with locate, which walks the lines through lineAt and returns offsets into bytes_; these
 * are stale after an edit, so every call locates afresh. newline and lineBreakToEndText supply the
 * breaks around added lines. set checks none of its arguments, so isWritableEntry has to be asked
 * first when their content is not known.
 */
#include "IniText.h"

#include "text/CaseFold.h"
#include "text/Trim.h"

namespace langyu::ini {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

using text::trim;

// "[ name ]" -> "name"; the name runs to the last "]" of the line, or its end.
std::string_view sectionName(std::string_view header) {
  header.remove_prefix(1);
  const auto close = header.rfind(']');
  if (close != std::string_view::npos) header = header.substr(0, close);
  return trim(header);
}

std::string_view unquote(std::string_view value) {
  // A pair needs two characters: a lone quote equals its own front and back, and size() - 2 would
  // wrap. One pair is removed, so ""x"" reads as "x" with its quotes.
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

bool sameName(std::string_view a, std::string_view b) { return text::equalsIgnoreCaseCp936(trim(a), trim(b)); }

bool hasLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

}  // namespace

bool isWritableEntry(std::string_view section, std::string_view key, std::string_view value) {
  if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value)) return false;
  if (section.find(']') != std::string_view::npos) return false;
  if (key.find('=') != std::string_view::npos) return false;
  // Trimmed because locate trims a line before it looks for "[". substr, unlike front(), also
  // works on an empty key.
  return trim(key).substr(0, 1) != "[";
}

IniText::Line IniText::lineAt(std::size_t pos) const {
  Line line;
  line.begin = pos;
  const auto nl = bytes_.find('\n', pos);
  line.end = nl == std::string::npos ? bytes_.size() : nl;
  line.next = nl == std::string::npos ? bytes_.size() : nl + 1;
  // The test against pos keeps an empty line at offset 0 from indexing before the text.
  if (line.end > pos && bytes_[line.end - 1] == '\r') --line.end;
  return line;
}

// insertAt moves on only past lines with "=", so trailing blank lines stay behind a new key. In
// "[a]\nk=1\n\n[b]" it is 4 after the header, 8 after k, and the blank line leaves it at 8.
IniText::Location IniText::locate(std::string_view section, std::string_view key) const {
  Location loc;
  bool inSection = false;
  for (std::size_t pos = 0; pos < bytes_.size();) {
    const Line line = lineAt(pos);
    const std::string_view raw(bytes_.data() + line.begin, line.end - line.begin);
    const std::string_view text = trim(raw);
    if (!text.empty() && text.front() == '[') {
      if (inSection) break;  // later sections of the same name are never used
      if (sameName(sectionName(text), section)) {
        inSection = true;
        loc.sectionFound = true;
        loc.insertAt = line.next;
      }
    } else if (inSection) {
      const auto eq = raw.find('=');
      if (eq != std::string_view::npos) {
        if (sameName(raw.substr(0, eq), key)) {
          loc.keyLine = line;
          loc.equalsSign = line.begin + eq;
          return loc;
        }
        loc.insertAt = line.next;
      }
    }
    pos = line.next;
  }
  return loc;
}

std::optional<std::string_view> IniText::find(std::string_view section, std::string_view key) const {
  const Location loc = locate(section, key);
  if (!loc.keyLine) return std::nullopt;
  // A view into bytes_, valid until the next edit. Trimming comes before unquoting, so blanks
  // inside the quotes survive.
  const std::string_view value(bytes_.data() + loc.equalsSign + 1, loc.keyLine->end - loc.equalsSign - 1);
  return unquote(trim(value));
}

// The first line break decides for the whole text, even when later ones differ.
std::string_view IniText::newline() const {
  const auto nl = bytes_.find('\n');
  if (nl != std::string::npos && (nl == 0 || bytes_[nl - 1] != '\r')) return "\n";
  return "\r\n";  // the Windows convention, also for a new file
}

std::string_view IniText::lineBreakToEndText() const {
  if (bytes_.empty() || bytes_.back() == '\n') return {};
  if (bytes_.back() == '\r') return "\n";  // complete a final CR to CRLF
  return newline();
}

void IniText::set(std::string_view section, std::string_view key, std::string_view value) {
  const Location loc = locate(section, key);
  const std::string_view nl = newline();
  if (loc.keyLine) {
    // Keep the key's own spelling and the blanks after "=".
    std::size_t valueStart = loc.equalsSign + 1;
    while (valueStart < loc.keyLine->end && isBlank(bytes_[valueStart])) ++valueStart;
    bytes_.replace(valueStart, loc.keyLine->end - valueStart, value);
    return;
  }
  std::string entry;
  entry.append(key).append("=").append(value);
  if (loc.sectionFound) {
    std::string insertion;
    // The last line may lack its break: in "[a]\r\nk=1" the new key would otherwise run on from
    // the 1.
    if (loc.insertAt == bytes_.size()) insertion.append(lineBreakToEndText());
    insertion.append(entry).append(nl);
    bytes_.insert(loc.insertAt, insertion);
    return;
  }
  if (!bytes_.empty()) {
    bytes_.append(lineBreakToEndText());
    // One blank line between the text before and the new section.
    const std::string blankLine = std::string(nl) + std::string(nl);
    // A text that is a single line break, or ends in two, already has its blank line.
    if (bytes_ != nl && !std::string_view(bytes_).ends_with(blankLine)) bytes_.append(nl);
  }
  bytes_.append("[").append(section).append("]").append(nl).append(entry).append(nl);
}

bool IniText::erase(std::string_view section, std::string_view key) {
  const Location loc = locate(section, key);
  if (!loc.keyLine) return false;
  bytes_.erase(loc.keyLine->begin, loc.keyLine->next - loc.keyLine->begin);
  return true;
}

}  // namespace langyu::ini
