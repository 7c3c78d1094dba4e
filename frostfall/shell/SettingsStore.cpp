/*
 * Moves the settings between FrostSettings and the registry key by walking frostOptions() and
 * reaching each field through its member pointer, so load and save share one table. Reading goes
 * through rawText() and readInto(), which leave a setting alone when its value is missing or holds
 * no number. Both directions clamp.
 */
#include "shell/SettingsStore.h"

#include <cstdint>
#include <string>
#include <utility>

#include "registry/RegistryKey.h"
#include "text/Cp936.h"
#include "text/Numbers.h"

namespace langyu::frostfall {
namespace {

using registry::Access;
using registry::Hive;
using registry::OpenMode;
using registry::RegistryKey;

constexpr std::size_t kValueBuffer = 40;  // bytes, the terminating zero included

// The value's bytes as the saver sees them: strings as their text, a double
// word as its four bytes up to the first zero byte.
std::optional<std::string> rawText(const RegistryKey& key, std::string_view name) {
  std::optional<std::string> text = key.readString(name);
  if (!text) {
    const std::optional<std::int32_t> number = key.readInteger(name);
    if (!number) return std::nullopt;
    const auto bits = static_cast<std::uint32_t>(*number);
    std::string bytes;
    // Lowest byte first: the double word 0x3231 becomes the text "12", and so the number 12.
    for (int i = 0; i < 4 && ((bits >> (8 * i)) & 0xFF) != 0; ++i) bytes += static_cast<char>((bits >> (8 * i)) & 0xFF);
    return bytes;
  }
  // Counted in code page 936, where the length can differ from UTF-8; 39 bytes still fit, 40 do
  // not.
  if (text::utf8ToCp936(*text).size() + 1 > kValueBuffer) return std::nullopt;
  return text;
}

void readInto(const RegistryKey& key, std::string_view name, int& setting) {
  if (const auto text = rawText(key, name)) {
    if (const auto number = text::leadingNumber(*text)) setting = *number;
  }
}

}  // namespace


SettingsStore::SettingsStore() : locations_(registry::HiveLocations::fromEnvironment()) {}

SettingsStore::SettingsStore(registry::HiveLocations locations) : locations_(std::move(locations)) {}

void SettingsStore::load(FrostSettings& s) const {
  const FrostSettings defaults;
  RegistryKey key(locations_);
  if (!key.open(Hive::CurrentUser, kSettingsKey, OpenMode::OpenExisting, Access::Read)) {
    for (const FrostOption& option : frostOptions()) {
      if (option.resetWithoutKey) s.*option.field = defaults.*option.field;
    }
    s.clamp();
    return;
  }
  for (const FrostOption& option : frostOptions()) readInto(key, option.name, s.*option.field);
  // Runs after the reads, so a 0 that the caller passed in and no stored value replaced also
  // becomes the default.
  for (const FrostOption& option : frostOptions()) {
    if (option.zeroMeansDefault && s.*option.field == 0) s.*option.field = defaults.*option.field;
  }
  key.close();
  s.clamp();
}

Outcome<void> SettingsStore::save(const FrostSettings& settings) const {
  // Clamping a copy leaves the caller's settings as they were.
  FrostSettings s = settings;
  s.clamp();
  RegistryKey key(locations_);
  if (Outcome<void> opened = key.open(Hive::CurrentUser, kSettingsKey, OpenMode::CreateIfMissing, Access::ReadWrite);
      !opened) {
    return opened;
  }
  Outcome<void> saved;
  for (const FrostOption& option : frostOptions()) {
    Outcome<void> written = key.writeString(option.name, std::to_string(s.*option.field));
    // Once saved holds a failure this test is false, so a later failure does not replace the
    // first.
    if (saved && !written) saved = std::move(written);
  }
  key.close();
  return saved;
}

}  // namespace langyu::frostfall
