#pragma once
// Values that RegistryKey::writeValues stores together, in one rewrite of the
// hive: a kill at any instant leaves all of them written or none.
//
//   key.writeValues(ValueBatch().integer("Flag", 1).string("mt1", "RUN"));
//
// Names and strings are UTF-8. A string ends at its first NUL character, as
// the platform's strings do; a name cannot hold a line break or a NUL, and a
// batch holding such a name writes nothing.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "registry/HiveDocument.h"

namespace langyu::registry {

class ValueBatch {
 public:
  ValueBatch& string(std::string_view name, std::string_view value);
  ValueBatch& integer(std::string_view name, std::int32_t value);

  // False when a name cannot be stored.
  bool isWritable() const { return writable_; }
  // The values in the order they were added, as the hive holds them.
  const std::vector<HiveEntry>& entries() const { return entries_; }

 private:
  void add(std::string_view name, HiveEntry value);

  std::vector<HiveEntry> entries_;
  bool writable_ = true;
};

// A value name as the hive holds it (code page 936), or nothing when it holds
// a line break or a NUL.
std::optional<std::string> storedValueName(std::string_view utf8);

}  // namespace langyu::registry
