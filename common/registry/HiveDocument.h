#pragma once
// One hive in memory, in the shape of its REGEDIT4 text: the keys in file
// order, each with its lines in order. Values of types we do not handle and
// lines we cannot read are kept as they stood, so that rewriting the file
// loses nothing a user put there. All names are code page 936 bytes.
//
// Keys are indexed by their case-folded paths and the values of large blocks
// by their case-folded names (a few values are found faster in order), so
// that building a document takes time in proportion to its text, and a
// look-up or change in proportion to the names involved and the block.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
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

class HiveDocument {
 public:
  explicit HiveDocument(std::string rootName);

  const std::string& rootName() const { return rootName_; }  // "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE"
  const std::vector<std::string>& preamble() const { return preamble_; }  // lines before the first key
  const std::vector<HiveSection>& sections() const { return sections_; }

  // A key exists when it has a block or lies above one; the root always exists.
  bool hasKey(std::string_view path) const;

  // The value of that name (case-insensitive) in the key's block, or null.
  const HiveEntry* findValue(std::string_view path, std::string_view name) const;

  // Replaces the value of the same name in place (its stored spelling stays),
  // or appends it to the key's block, adding the block when missing.
  void setValue(std::string_view path, HiveEntry value);

  // True when a value was removed.
  bool deleteValue(std::string_view path, std::string_view name);

  // The steps of reading a document from its text, in file order:
  // room for a text of that many lines (a bound on its keys)
  void reserve(std::size_t lines);
  void addPreambleLine(std::string line);
  // The block of a key of this hive, the earlier one when the key was
  // written before (repeated blocks of one key merge); its index.
  std::size_t openKeyBlock(std::string_view path);
  // A block kept as written (another root, a deletion, a bad header); its index.
  std::size_t openForeignBlock(std::string header);
  // Appends a line to a block; a value replaces an earlier value of the same
  // name whole, spelling included, as the later line wins on import.
  void addEntry(std::size_t section, HiveEntry entry);

  // Equal when their text would be the same.
  bool operator==(const HiveDocument& other) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  using NameIndex = std::unordered_map<std::string, std::size_t, NameHash, std::equal_to<>>;

  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  // A block's values are searched in order until it holds this many entries,
  // which costs less than hashing; from then on they are indexed.
  static constexpr std::size_t kIndexedFrom = 16;

  std::size_t blockOf(std::string_view path) const;
  std::size_t valueOf(std::size_t section, std::string_view name) const;
  void indexValues(std::size_t section);

  std::string rootName_;
  std::vector<std::string> preamble_;
  std::vector<HiveSection> sections_;
  // Every key that has a block or lies above one, by folded path: its block,
  // or kNone for a key that only lies above others.
  NameIndex keys_;
  // The values of large blocks by folded name: their place in the block.
  std::unordered_map<std::size_t, NameIndex> valuesOfLargeBlocks_;
};

}  // namespace langyu::registry
