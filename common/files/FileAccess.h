#pragma once
// Whole-file reads and atomic replacement, shared by the settings file engine
// and the registry hives.
//
// A replacement writes a temporary file in the same folder, flushes it to disk
// and renames it over the old file, so a reader (or a crash at any instant)
// sees either the old or the new contents, never a mixture.
//
// A file or folder without any write permission bit counts as read-only even
// for root, as the read-only attribute does on Windows: users protect a
// settings file that way, and the programs must respect it.

#include <optional>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"

namespace langyu::files {

// The whole file, or nothing when it is missing or cannot be read.
std::optional<std::string> readWholeFile(const std::string& path);

// True when something exists at `path` (readable or not).
bool pathExists(const std::string& path);

// Success when the file (if it exists) and its folder may be written;
// otherwise why not.
Outcome<void> checkWritable(const std::string& path);

// Replaces (or creates) the file with `contents`. A new file gets the mode the
// user's umask allows; an existing one keeps its mode and owner.
Outcome<void> replaceFileAtomically(const std::string& path, std::string_view contents);

}  // namespace langyu::files
