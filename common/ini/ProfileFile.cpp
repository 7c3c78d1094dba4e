#include "ProfileFile.h"

#include <vector>

#include "files/FileAccess.h"
#include "ini/IniText.h"
#include "ini/IntegerText.h"
#include "text/Cp936.h"

namespace langyu::ini {
namespace {

// The file's text; a missing file is an empty one. A file the read refused
// (a folder, pipe, device, one too large) gives the refusal, so that a write
// never replaces contents it could not see.
Outcome<IniText> loadForUpdate(const std::string& path) {
  Outcome<std::string> bytes = files::readSettingsFile(path);
  if (bytes) return IniText(std::move(bytes).value());
  if (bytes.failure().kind<files::ReadRefusal>() == files::ReadRefusal::Missing) return IniText();
  return bytes.failure();
}

// What a read sees: a refused file reads as empty, and the program goes on
// with its defaults.
IniText load(const std::string& path) {
  Outcome<IniText> text = loadForUpdate(path);
  return text ? std::move(text).value() : IniText();
}

// Writes the edited text unless it is unchanged; an unchanged file must still
// be writable, so that a read-only file reports every write as refused.
Outcome<void> store(const std::string& path, const IniText& before, const IniText& after) {
  if (before.bytes() == after.bytes() && files::pathExists(path)) return files::checkWritable(path);
  return files::replaceFileAtomically(path, after.bytes());
}

}  // namespace

std::optional<std::string> readProfileString(const std::string& path, std::string_view section,
                                             std::string_view key, std::size_t capacity) {
  const IniText ini = load(path);
  const auto value = ini.find(text::utf8ToCp936(section), text::utf8ToCp936(key));
  if (!value) return std::nullopt;
  if (capacity == 0) return std::string();
  const std::string_view kept = capacity == kNoCapacity ? *value : text::cp936Prefix(*value, capacity - 1);
  return text::cp936ToUtf8(kept);
}

std::int32_t readProfileInt(const std::string& path, std::string_view section, std::string_view key,
                            std::int32_t fallback) {
  const auto value = readProfileString(path, section, key);
  if (!value || value->empty()) return fallback;
  return parseProfileInt(*value);
}

Outcome<void> writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                                 std::string_view value) {
  const ProfileEntry entry{section, key, value};
  return writeProfileStrings(path, {&entry, 1});
}

Outcome<void> writeProfileStrings(const std::string& path, std::span<const ProfileEntry> entries) {
  struct Cp936Entry {
    std::string section, key, value;
  };
  std::vector<Cp936Entry> accepted;
  Outcome<void> refused;
  for (const ProfileEntry& entry : entries) {
    Cp936Entry e{text::utf8ToCp936(entry.section), text::utf8ToCp936(entry.key), text::utf8ToCp936(entry.value)};
    if (isWritableEntry(e.section, e.key, e.value)) {
      accepted.push_back(std::move(e));
    } else {
      refused = Failure("name or value would break the lines of " + path);
    }
  }
  if (accepted.empty()) return refused;
  const Outcome<IniText> before = loadForUpdate(path);
  if (!before) return before.failure();
  IniText after = before.value();
  for (const Cp936Entry& e : accepted) after.set(e.section, e.key, e.value);
  if (Outcome<void> stored = store(path, before.value(), after); !stored.ok()) return stored;
  return refused;
}

Outcome<void> deleteProfileKey(const std::string& path, std::string_view section, std::string_view key) {
  const Outcome<IniText> before = loadForUpdate(path);
  if (!before) return before.failure();
  IniText after = before.value();
  if (!after.erase(text::utf8ToCp936(section), text::utf8ToCp936(key))) return {};
  return store(path, before.value(), after);
}

}  // namespace langyu::ini
