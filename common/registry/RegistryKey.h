#pragma once
// A key of the registry store, opened under one of the two hives, with typed
// values: strings and 32-bit integers (double words).
//
// Key paths and value names are UTF-8, match without regard to case and keep
// the spelling they were first stored with; a leading backslash is allowed.
// Nothing is cached: every read looks at the hive file as it is now and every
// write goes through to it at once. A value's type is kept: reading a string
// as an integer, or an integer as a string, fails.
//
// Only writing a value changes the hive file: opening a key, even one that is
// created, writes nothing (a created key is written with its first value), so
// merely starting a program never rewrites a hive.
//
//   RegistryKey key;
//   if (key.open(Hive::CurrentUser, "Control Panel\\Desktop\\Dizir2",
//                OpenMode::CreateIfMissing, Access::ReadWrite)) {
//     const Outcome<void> saved =
//         key.writeValues(ValueBatch().string("mt1", "RUN").integer("mt1s3", 0));
//     key.close();
//   }
//
// Opening and writing report why they failed, for a log or a message: the
// failure of the file operation beneath them (files::readSettingsFile,
// files::checkWritable, files::replaceFileAtomically) where one stopped them,
// otherwise what was wrong with the request (a malformed path, a missing key,
// a name that cannot be stored).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"
#include "registry/HiveFile.h"
#include "registry/HiveLocations.h"
#include "registry/ValueBatch.h"

namespace langyu::registry {

enum class OpenMode { OpenExisting, CreateIfMissing };
enum class Access { Read, ReadWrite };

class RegistryKey {
 public:
  RegistryKey();  // hives where the environment puts them
  explicit RegistryKey(HiveLocations locations);

  // Fails when the path is malformed, the hive file was refused (see
  // files::readSettingsFile), the key is missing and may not be created, or
  // read-write access is asked of a hive that cannot be written (a read-only
  // file or folder, or no right to write machine-wide).
  Outcome<void> open(Hive hive, std::string_view path, OpenMode mode, Access access);
  void close();
  bool isOpen() const { return file_.has_value(); }

  bool valueExists(std::string_view name) const;
  std::optional<std::string> readString(std::string_view name) const;
  std::optional<std::int32_t> readInteger(std::string_view name) const;

  // Writes need a key opened for read-write; see ValueBatch for the rules of
  // names and strings. writeValues stores the whole batch in one rewrite of
  // the hive, or nothing.
  Outcome<void> writeValues(const ValueBatch& batch);
  Outcome<void> writeString(std::string_view name, std::string_view value);
  Outcome<void> writeInteger(std::string_view name, std::int32_t value);

  // True when the value existed and was removed.
  bool deleteValue(std::string_view name);

 private:
  // The value as the hive holds it now, or nothing.
  std::optional<HiveEntry> find(std::string_view name) const;

  HiveLocations locations_;
  std::optional<HiveFile> file_;
  std::string path_;  // code page 936, canonical
  Access access_ = Access::Read;
};

}  // namespace langyu::registry
