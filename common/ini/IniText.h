#pragma once
// The text of one INI file, as code page 936 bytes, with the lookups and edits
// of the Windows private-profile functions:
// - a "[name]" line opens a section; "key=value" lines hold values; a line
//   without "=" is no key; there are no inline comments;
// - section and key names match without regard to case, blanks around names
//   and values are ignored, and a value in matching double or single quotes is
//   read without them;
// - the first of duplicate sections, and the first of duplicate keys in it, is
//   the one read and written;
// - an edit changes only the line it concerns; every other byte stays as it was.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace langyu::ini {

class IniText {
 public:
  explicit IniText(std::string bytes = {}) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }

  // The value of `key` in `section`, or nothing when either is missing.
  std::optional<std::string_view> find(std::string_view section, std::string_view key) const;

  // Replaces the value in place, or adds the key at the end of its section, or
  // adds the section at the end of the text.
  void set(std::string_view section, std::string_view key, std::string_view value);

  // Removes the key's line; false when there was none.
  bool erase(std::string_view section, std::string_view key);

 private:
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;   // excludes the line break
    std::size_t next = 0;  // start of the following line
  };
  struct Location {
    bool sectionFound = false;
    std::size_t insertAt = 0;  // after the section's last key line, or its header
    std::optional<Line> keyLine;
    std::size_t equalsSign = 0;
  };

  Line lineAt(std::size_t pos) const;
  Location locate(std::string_view section, std::string_view key) const;
  std::string_view newline() const;
  // What ends the text's last line so that something can follow it.
  std::string_view lineBreakToEndText() const;

  std::string bytes_;
};

// True when a section name, key and value can be written without changing
// the meaning of other lines (no line breaks, no "=" in a key, no "]" in a
// section name, no key that would read as a section header).
bool isWritableEntry(std::string_view section, std::string_view key, std::string_view value);

}  // namespace langyu::ini
