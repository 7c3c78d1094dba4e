/*
 * Collects values in stored form, turning UTF-8 names and strings into code page 936 as they are
 * added.
 */
#include "ValueBatch.h"

#include "text/Cp936.h"

namespace langyu::registry {

std::optional<std::string> storedValueName(std::string_view utf8) {
  if (utf8.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos) return std::nullopt;
  return text::utf8ToCp936(utf8);
}

void ValueBatch::add(std::string_view name, HiveEntry value) {
  const std::optional<std::string> stored = storedValueName(name);
  if (!stored) {
    // Nothing sets this back to true, so one bad name spoils the batch whatever is added after it.
    writable_ = false;
    return;
  }
  value.name = *stored;
  entries_.push_back(std::move(value));
}

ValueBatch& ValueBatch::string(std::string_view name, std::string_view value) {
  // Without a NUL, find gives npos and substr takes the whole string.
  add(name, HiveEntry::string({}, text::utf8ToCp936(value.substr(0, value.find('\0')))));
  return *this;
}

ValueBatch& ValueBatch::integer(std::string_view name, std::int32_t value) {
  add(name, HiveEntry::integer({}, static_cast<std::uint32_t>(value)));
  return *this;
}

}  // namespace langyu::registry
