#pragma once
// One hive in memory, in the shape of its REGEDIT4 text: the keys in file
// order, each with its lines in order. Values of types we do not handle and
// lines we cannot read are kept as they stood, so that rewriting the file
// loses nothing a user put there. All names are code page 936 bytes.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace langyu::registry {

// A line (or a run of continued lines) in a key's block.
struct HiveEntry {
  enum class Kind {
    String,    // a string value (REG_SZ)
    Integer,   // a double word (REG_DWORD)
    Other,     // a value of another type, kept as written
    KeptLine,  // a comment or a line we cannot read, kept as written
  };

  Kind kind = Kind::KeptLine;
  std::string name;                // the value's name; "" is the key's default value
  std::string text;                // String: the code page 936 bytes
  std::uint32_t number = 0;        // Integer
  std::vector<std::string> lines;  // Other, KeptLine: the physical lines

  bool isValue() const { return kind != Kind::KeptLine; }

  static HiveEntry string(std::string name, std::string text);
  static HiveEntry integer(std::string name, std::uint32_t number);

  bool operator==(const HiveEntry&) const = default;
};

// A "[root\path]" block.
struct HiveSection {
  bool ofThisHive = true;  // false: another root, a deletion or a malformed header
  std::string header;      // the header line as written (kept for foreign blocks)
  std::string path;        // below the root, for this hive's blocks
  std::vector<HiveEntry> entries;

  bool operator==(const HiveSection&) const = default;
};

struct HiveDocument {
  explicit HiveDocument(std::string root) : rootName(std::move(root)) {}

  std::string rootName;               // "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"
  std::vector<std::string> preamble;  // lines before the first key, kept as written
  std::vector<HiveSection> sections;

  // A key exists when it has a block or lies above one; the root always exists.
  bool hasKey(std::string_view path) const;

  // Adds an empty block for the key when it does not exist; true when added.
  bool addKey(std::string_view path);

  // The value of that name (case-insensitive) in the key's block, or null.
  const HiveEntry* findValue(std::string_view path, std::string_view name) const;

  // Replaces the value of the same name in place, or appends it to the key's
  // block, adding the block when missing.
  void setValue(std::string_view path, HiveEntry value);

  // True when a value was removed.
  bool deleteValue(std::string_view path, std::string_view name);

  // The key's block, added at the end when missing (the parser merges repeated
  // blocks of one key this way).
  HiveSection& sectionFor(std::string_view path);

  bool operator==(const HiveDocument&) const = default;

 private:
  // Index of the key's own block, or sections.size().
  std::size_t sectionIndex(std::string_view path) const;
};

}  // namespace langyu::registry
