#pragma once
// Reading and writing one key of an INI file on disk, as the Windows
// private-profile functions do, with UTF-8 text in memory and code page 936 on
// disk. Nothing is cached: each call reads the file as it is now, and each
// write replaces the file atomically before it returns, so the next read in
// any window or process sees it.
//
// A path that holds no settings file (a folder, a pipe, a device, a file over
// 16 MB) reads as an empty file, after a warning on standard error, and
// refuses every write: a file that could not be read is never replaced. A
// symbolic link is written through to its target.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"

namespace langyu::ini {

inline constexpr std::size_t kNoCapacity = std::numeric_limits<std::size_t>::max();

// The value, or nothing when the file, the section or the key is missing. With
// a capacity, at most capacity - 1 bytes of code page 936 text are returned,
// cut at a character boundary.
std::optional<std::string> readProfileString(const std::string& path, std::string_view section,
                                             std::string_view key, std::size_t capacity = kNoCapacity);

// Windows' integer read: `fallback` for a missing or empty value, otherwise
// parseProfileInt of the text.
std::int32_t readProfileInt(const std::string& path, std::string_view section, std::string_view key,
                            std::int32_t fallback);

// Writes one key, creating the key, its section and the file as needed.
// Refused for a read-only file or folder, and for names or values that would
// break the file's lines (see isWritableEntry).
Outcome<void> writeProfileString(const std::string& path, std::string_view section, std::string_view key,
                                 std::string_view value);

struct ProfileEntry {
  std::string_view section;
  std::string_view key;
  std::string_view value;
};

// Writes several keys with one read and one atomic replace of the file, to the
// same bytes as writing them one after another with writeProfileString: an
// entry that would break the file's lines is left out (the others are
// written) and reported; a read-only file or folder refuses them all.
Outcome<void> writeProfileStrings(const std::string& path, std::span<const ProfileEntry> entries);

// Removes one key; a missing key or file is no error.
Outcome<void> deleteProfileKey(const std::string& path, std::string_view section, std::string_view key);

}  // namespace langyu::ini
