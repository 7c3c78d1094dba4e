#include "HiveDocument.h"

#include <algorithm>

#include "KeyPath.h"
#include "text/CaseFold.h"

namespace langyu::registry {
namespace {

auto sameValueName(std::string_view name) {
  return [name](const HiveEntry& e) { return e.isValue() && text::equalsIgnoreCaseCp936(e.name, name); };
}

}  // namespace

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

std::size_t HiveDocument::sectionIndex(std::string_view path) const {
  const auto it = std::find_if(sections.begin(), sections.end(), [&](const HiveSection& s) {
    return s.ofThisHive && keyPathsEqual(s.path, path);
  });
  return static_cast<std::size_t>(it - sections.begin());
}

HiveSection& HiveDocument::sectionFor(std::string_view path) {
  const std::size_t index = sectionIndex(path);
  if (index < sections.size()) return sections[index];
  HiveSection& added = sections.emplace_back();
  added.path = std::string(path);
  return added;
}

bool HiveDocument::hasKey(std::string_view path) const {
  if (path.empty()) return true;
  return std::any_of(sections.begin(), sections.end(),
                     [&](const HiveSection& s) { return s.ofThisHive && keyPathIsWithin(s.path, path); });
}

bool HiveDocument::addKey(std::string_view path) {
  if (hasKey(path)) return false;
  sectionFor(path);
  return true;
}

const HiveEntry* HiveDocument::findValue(std::string_view path, std::string_view name) const {
  const std::size_t index = sectionIndex(path);
  if (index == sections.size()) return nullptr;
  const auto& entries = sections[index].entries;
  const auto it = std::find_if(entries.begin(), entries.end(), sameValueName(name));
  return it == entries.end() ? nullptr : &*it;
}

void HiveDocument::setValue(std::string_view path, HiveEntry value) {
  auto& entries = sectionFor(path).entries;
  const auto it = std::find_if(entries.begin(), entries.end(), sameValueName(value.name));
  if (it == entries.end()) {
    entries.push_back(std::move(value));
  } else {
    value.name = std::move(it->name);  // the stored spelling stays
    *it = std::move(value);
  }
}

bool HiveDocument::deleteValue(std::string_view path, std::string_view name) {
  const std::size_t index = sectionIndex(path);
  if (index == sections.size()) return false;
  auto& entries = sections[index].entries;
  const auto it = std::find_if(entries.begin(), entries.end(), sameValueName(name));
  if (it == entries.end()) return false;
  entries.erase(it);
  return true;
}

}  // namespace langyu::registry
