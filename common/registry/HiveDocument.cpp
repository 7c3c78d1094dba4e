/*
 * Holds a hive as an ordered list of blocks and finds keys and values by name. blockOf() turns a
 * path into an index in sections_, and valueOf() turns a name into a place in that block. The
 * content is in sections_; keys_ and valuesOfLargeBlocks_ are look-up tables that must follow its
 * changes. Blocks are only appended, so their indexes stay valid, while deleting a value shifts
 * the entries after it.
 */
#include "HiveDocument.h"

#include "KeyPath.h"

namespace langyu::registry {

HiveEntry HiveEntry::string(std::string name, std::string text) {
  HiveEntry e;
  e.kind = Kind::String;
  e.name = std::move(name);
  e.text = std::move(text);
  return e;
}

HiveEntry HiveEntry::integer(std::string name, std::uint32_t number) {
  HiveEntry e;
  e.kind = Kind::Integer;
  e.name = std::move(name);
  e.number = number;
  return e;
}

HiveDocument::HiveDocument(std::string rootName) : rootName_(std::move(rootName)) {}

std::size_t HiveDocument::blockOf(std::string_view path) const {
  // kNone has two causes here: the key is unknown, or it only lies above others and has no block.
  const auto it = keys_.find(foldedName(path));
  return it == keys_.end() ? kNone : it->second;
}

std::size_t HiveDocument::valueOf(std::size_t section, std::string_view name) const {
  if (const auto large = valuesOfLargeBlocks_.find(section); large != valuesOfLargeBlocks_.end()) {
    const auto it = large->second.find(foldedName(name));
    return it == large->second.end() ? kNone : it->second;
  }
  const auto& entries = sections_[section].entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].isValue() && sameName(entries[i].name, name)) return i;
  }
  return kNone;
}

void HiveDocument::indexValues(std::size_t section) {
  const auto& entries = sections_[section].entries;
  if (entries.size() < kIndexedFrom) {
    valuesOfLargeBlocks_.erase(section);
    return;
  }
  NameIndex& values = valuesOfLargeBlocks_[section];
  values.clear();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].isValue()) values.emplace(foldedName(entries[i].name), i);
  }
}

// The root needs its own test, as keys_ holds the empty path only once a block was opened for it.
bool HiveDocument::hasKey(std::string_view path) const { return path.empty() || keys_.contains(foldedName(path)); }

// The pointer leads into the block's vector, so a later change to the document can invalidate it.
const HiveEntry* HiveDocument::findValue(std::string_view path, std::string_view name) const {
  const std::size_t section = blockOf(path);
  if (section == kNone) return nullptr;
  const std::size_t entry = valueOf(section, name);
  return entry == kNone ? nullptr : &sections_[section].entries[entry];
}

void HiveDocument::setValue(std::string_view path, HiveEntry value) {
  const std::size_t section = openKeyBlock(path);
  const std::size_t entry = valueOf(section, value.name);
  if (entry == kNone) {
    addEntry(section, std::move(value));
    return;
  }
  HiveEntry& stored = sections_[section].entries[entry];
  value.name = std::move(stored.name);  // the stored spelling stays
  stored = std::move(value);
}

bool HiveDocument::deleteValue(std::string_view path, std::string_view name) {
  const std::size_t section = blockOf(path);
  if (section == kNone) return false;
  const std::size_t entry = valueOf(section, name);
  if (entry == kNone) return false;
  auto& entries = sections_[section].entries;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(entry));
  // The entries after the erased one moved down by one, so their indexed places are stale. The
  // rebuild also drops the index once fewer than 16 entries are left.
  if (valuesOfLargeBlocks_.contains(section)) indexValues(section);
  return true;
}

void HiveDocument::reserve(std::size_t lines) { keys_.reserve(lines); }

void HiveDocument::addPreambleLine(std::string line) { preamble_.push_back(std::move(line)); }

std::size_t HiveDocument::openKeyBlock(std::string_view path) {
  const std::string folded = foldedName(path);
  const auto [key, added] = keys_.try_emplace(folded, kNone);
  if (key->second != kNone) return key->second;
  // Set before any further insertion into keys_, since a rehash would invalidate the iterator
  // `key`.
  key->second = sections_.size();
  sections_.emplace_back().path = std::string(path);
  // The keys above it exist now too, up to the first that existed before.
  // Folded names are UTF-8, where a backslash byte is always a backslash.
  if (added) {
    // For A\B\C this adds A\B, then A. It may stop at the first known key because the keys above
    // that one were added with it. The test slash > 0 keeps slash - 1 from wrapping round.
    for (auto slash = folded.rfind('\\'); slash != std::string::npos && slash > 0; slash = folded.rfind('\\', slash - 1)) {
      const std::string_view above = std::string_view(folded).substr(0, slash);
      if (keys_.contains(above)) break;
      keys_.emplace(above, kNone);
    }
  }
  return sections_.size() - 1;
}

std::size_t HiveDocument::openForeignBlock(std::string header) {
  HiveSection& foreign = sections_.emplace_back();
  foreign.ofThisHive = false;
  foreign.header = std::move(header);
  return sections_.size() - 1;
}

void HiveDocument::addEntry(std::size_t section, HiveEntry entry) {
  auto& entries = sections_[section].entries;
  const bool value = entry.isValue() && sections_[section].ofThisHive;
  if (value) {
    if (const std::size_t earlier = valueOf(section, entry.name); earlier != kNone) {
      // The place and the folded name stay the same, so an index of this block needs no change.
      entries[earlier] = std::move(entry);
      return;
    }
  }
  entries.push_back(std::move(entry));
  if (!value) return;
  if (const auto large = valuesOfLargeBlocks_.find(section); large != valuesOfLargeBlocks_.end()) {
    large->second.emplace(foldedName(entries.back().name), entries.size() - 1);
  } else if (entries.size() >= kIndexedFrom) {
    indexValues(section);
  }
}

// The two look-up tables are left out, as they follow from the sections.
bool HiveDocument::operator==(const HiveDocument& other) const {
  return rootName_ == other.rootName_ && preamble_ == other.preamble_ && sections_ == other.sections_;
}

}  // namespace langyu::registry
