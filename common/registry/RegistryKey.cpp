/*
 * Opens a key of a hive file and reads or writes its values, holding only the file, the canonical
 * path and the access mode between calls. Reads go through find, which loads the hive anew each
 * time; writes and deletions hand HiveFile::update a callback that edits the document. A key must
 * be opened before use: without a file, reads give nothing and writes are refused.
 */
#include "RegistryKey.h"

#include "KeyPath.h"
#include "text/Cp936.h"

namespace langyu::registry {

RegistryKey::RegistryKey() : RegistryKey(HiveLocations::fromEnvironment()) {}

RegistryKey::RegistryKey(HiveLocations locations) : locations_(std::move(locations)) {}

Outcome<void> RegistryKey::open(Hive hive, std::string_view path, OpenMode mode, Access access) {
  // The old key goes first and the members are set only after the last check, so a failed open
  // leaves the object closed, not on its former key.
  close();
  const auto canonical = normalizeKeyPath(text::utf8ToCp936(path));
  if (!canonical) return Failure("not a key path: " + std::string(path));
  HiveFile file(locations_.pathOf(hive), std::string(rootName(hive)));
  if (access == Access::ReadWrite) {
    if (Outcome<void> writable = file.checkWritable(); !writable) return writable;
  }

  const Outcome<HiveDocument> doc = file.load();
  if (!doc) return doc.failure();
  if (!doc.value().hasKey(*canonical)) {
    if (mode == OpenMode::OpenExisting) return Failure(std::string(path) + ": no such key in " + file.path());
    // Creating a key needs a hive that may be written, even though the key
    // is only written with its first value.
    if (access == Access::Read) {
      if (const Outcome<void> writable = file.checkWritable(); !writable) {
        return writable.failure().prefixed("cannot create key " + std::string(path) + ": ");
      }
    }
  }
  file_ = std::move(file);
  path_ = *canonical;
  access_ = access;
  return {};
}

// access_ may stay at its old value: the write paths test file_ before they look at it.
void RegistryKey::close() {
  file_.reset();
  path_.clear();
}

std::optional<HiveEntry> RegistryKey::find(std::string_view name) const {
  const auto storedName = storedValueName(name);
  if (!file_ || !storedName) return std::nullopt;
  const Outcome<HiveDocument> doc = file_->load();
  const HiveEntry* entry = doc ? doc.value().findValue(path_, *storedName) : nullptr;
  if (!entry) return std::nullopt;
  // The entry is copied out, because the pointer leads into doc, which ends with this call.
  return *entry;
}

bool RegistryKey::valueExists(std::string_view name) const { return find(name).has_value(); }

std::optional<std::string> RegistryKey::readString(std::string_view name) const {
  const auto entry = find(name);
  if (!entry || entry->kind != HiveEntry::Kind::String) return std::nullopt;
  return text::cp936ToUtf8(entry->text);
}

std::optional<std::int32_t> RegistryKey::readInteger(std::string_view name) const {
  const auto entry = find(name);
  if (!entry || entry->kind != HiveEntry::Kind::Integer) return std::nullopt;
  // The stored double word is unsigned: 0xFFFFFFFF comes back as -1, the counterpart of the cast
  // in ValueBatch::integer.
  return static_cast<std::int32_t>(entry->number);
}

Outcome<void> RegistryKey::writeValues(const ValueBatch& batch) {
  if (!file_) return Failure("no key is open");
  if (access_ != Access::ReadWrite) return Failure("key opened for reading only: " + text::cp936ToUtf8(path_));
  if (!batch.isWritable()) return Failure("a value name holds a line break or NUL");
  // The callback's result tells update whether the document changed; an empty batch reports no
  // change.
  return file_->update([&](HiveDocument& doc) {
    for (const HiveEntry& value : batch.entries()) doc.setValue(path_, value);
    return !batch.entries().empty();
  });
}

Outcome<void> RegistryKey::writeString(std::string_view name, std::string_view value) {
  return writeValues(ValueBatch().string(name, value));
}

Outcome<void> RegistryKey::writeInteger(std::string_view name, std::int32_t value) {
  return writeValues(ValueBatch().integer(name, value));
}

bool RegistryKey::deleteValue(std::string_view name) {
  if (!file_ || access_ != Access::ReadWrite) return false;
  const auto storedName = storedValueName(name);
  if (!storedName) return false;
  bool deleted = false;
  // A value taken out of the document counts as deleted only if the write succeeded too, hence
  // both conditions below.
  const Outcome<void> written =
      file_->update([&](HiveDocument& doc) { return deleted = doc.deleteValue(path_, *storedName); });
  return written.ok() && deleted;
}

}  // namespace langyu::registry
