#pragma once
// Whole-file reads and atomic replacement, shared by the settings file engine
// and the registry hives.
//
// A read takes regular files only, opened without blocking, up to a limit far
// above any real settings file: a settings path that names a pipe, a device
// (a link to /dev/zero), a folder or a huge file is refused at once instead of
// hanging the program or filling its memory.
//
// A replacement writes the new contents to a temporary file in the target's
// folder, flushes it to disk and renames it over the old file, so a reader
// (or a crash at any instant) sees either the old or the new contents, never
// a mixture. See replaceFileAtomically for what a crash can leave behind.
//
// A file or folder without any write permission bit counts as read-only even
// for root, as the read-only attribute does on Windows: users protect a
// settings file that way, and the programs must respect it.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"

namespace langyu::files {

// Far above any settings file, hive or launch table the suite writes.
inline constexpr std::size_t kReadLimit = 16 * 1024 * 1024;

// Why a read gave no bytes (the kind of its Failure).
enum class ReadRefusal {
  Missing,         // nothing at the path (a dangling link included)
  NotRegularFile,  // a folder, pipe, socket or device
  TooLarge,        // more than the limit
  Unreadable,      // no permission, a link loop, an I/O error
};

// The bytes of a settings file (INI file, hive, launch table). A refusal
// other than Missing is also written to standard error, naming the file, once
// per file and process: the program goes on with its defaults.
Outcome<std::string> readSettingsFile(const std::string& path, std::size_t limit = kReadLimit);

// The same read for callers that need no reason and no warning: the bytes, or
// nothing.
std::optional<std::string> readWholeFile(const std::string& path);

// True when something exists at `path` (readable or not, a dangling link too).
bool pathExists(const std::string& path);

// Success when the file a write to `path` reaches (the end of its symbolic
// links) may be written, as may its folder; otherwise why not.
Outcome<void> checkWritable(const std::string& path);

// Replaces (or creates) the file with `contents`. A new file gets the mode the
// user's umask allows; an existing one keeps its mode and owner. When `path`
// is a symbolic link (dangling or not), the link's target is replaced and the
// link stays.
//
// The contents go to an unnamed temporary file (O_TMPFILE) that is linked in
// under a fresh name only once it is complete and flushed, then renamed over
// the target. Where the file system has no unnamed files, a named temporary is
// written instead. Either way a writer killed at any instant leaves at most
// one temporary of ours beside the target, and the next replacement of the
// same target removes temporaries whose writer has ended (or that are older
// than a minute), so nothing accumulates.
Outcome<void> replaceFileAtomically(const std::string& path, std::string_view contents);

// Creates the file with `contents` unless something exists at `path` (a file,
// a folder, a link, dangling or not): what is there is never replaced. The
// contents are written and flushed as for a replacement, then linked in under
// the name; link() refuses a name taken meanwhile, so two programs copying at
// once cannot tear or replace each other's copy. A writer killed at any
// instant leaves at most one temporary, removed by the next write there.
// True when the file was created, false when something was already there.
Outcome<bool> createFileUnlessPresent(const std::string& path, std::string_view contents);

}  // namespace langyu::files
