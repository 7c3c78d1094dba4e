#include "RegistryKey.h"

#include "KeyPath.h"
#include "text/Cp936.h"

namespace langyu::registry {
namespace {

std::string toCp936(std::string_view utf8) { return text::utf8ToCp936(utf8); }

std::optional<std::string> valueName(std::string_view utf8) {
  if (utf8.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  return toCp936(utf8);
}

}  // namespace

RegistryKey::RegistryKey() : RegistryKey(HiveLocations::fromEnvironment()) {}

RegistryKey::RegistryKey(HiveLocations locations) : locations_(std::move(locations)) {}

bool RegistryKey::open(Hive hive, std::string_view path, OpenMode mode, Access access) {
  close();
  const auto canonical = normalizeKeyPath(toCp936(path));
  if (!canonical) return false;
  HiveFile file(locations_.pathOf(hive), std::string(rootName(hive)));
  if (access == Access::ReadWrite && !file.isWritable()) return false;

  const auto doc = file.load();
  if (!doc) return false;
  if (!doc->hasKey(*canonical)) {
    if (mode == OpenMode::OpenExisting) return false;
    if (!file.update([&](HiveDocument& d) { return d.addKey(*canonical); })) return false;
  }
  file_ = std::move(file);
  path_ = *canonical;
  access_ = access;
  return true;
}

void RegistryKey::close() {
  file_.reset();
  path_.clear();
}

const HiveEntry* RegistryKey::find(const HiveDocument& doc, std::string_view name) const {
  const auto cp936Name = valueName(name);
  return cp936Name ? doc.findValue(path_, *cp936Name) : nullptr;
}

bool RegistryKey::valueExists(std::string_view name) const {
  if (!file_) return false;
  const auto doc = file_->load();
  return doc && find(*doc, name);
}

std::optional<std::string> RegistryKey::readString(std::string_view name) const {
  if (!file_) return std::nullopt;
  const auto doc = file_->load();
  const HiveEntry* entry = doc ? find(*doc, name) : nullptr;
  if (!entry || entry->kind != HiveEntry::Kind::String) return std::nullopt;
  return text::cp936ToUtf8(entry->text);
}

std::optional<std::int32_t> RegistryKey::readInteger(std::string_view name) const {
  if (!file_) return std::nullopt;
  const auto doc = file_->load();
  const HiveEntry* entry = doc ? find(*doc, name) : nullptr;
  if (!entry || entry->kind != HiveEntry::Kind::Integer) return std::nullopt;
  return static_cast<std::int32_t>(entry->number);
}

bool RegistryKey::write(std::string_view name, HiveEntry value) {
  if (!file_ || access_ != Access::ReadWrite) return false;
  const auto cp936Name = valueName(name);
  if (!cp936Name) return false;
  value.name = *cp936Name;
  return file_->update([&](HiveDocument& doc) {
    doc.setValue(path_, std::move(value));
    return true;
  });
}

bool RegistryKey::writeString(std::string_view name, std::string_view value) {
  return write(name, HiveEntry::string({}, toCp936(value.substr(0, value.find('\0')))));
}

bool RegistryKey::writeInteger(std::string_view name, std::int32_t value) {
  return write(name, HiveEntry::integer({}, static_cast<std::uint32_t>(value)));
}

bool RegistryKey::deleteValue(std::string_view name) {
  if (!file_ || access_ != Access::ReadWrite) return false;
  const auto cp936Name = valueName(name);
  if (!cp936Name) return false;
  bool deleted = false;
  const bool written = file_->update([&](HiveDocument& doc) { return deleted = doc.deleteValue(path_, *cp936Name); });
  return written && deleted;
}

}  // namespace langyu::registry
