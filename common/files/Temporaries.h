#pragma once
// The temporary files a replacement writes beside its target. Each is named
// ".<target name>.tmp.<writer's pid>.XXXXXX", so that a later write can tell
// ours from everything else in the folder and see whether the writer still
// runs.

#include <sys/types.h>

#include <optional>
#include <string>
#include <string_view>

#include "outcome/Outcome.h"

namespace langyu::files {

// How a replacement's contents reach the target's folder.
enum class TemporaryRoute {
  Unnamed,  // O_TMPFILE, linked in under a fresh name once complete (Named where unsupported)
  Named,    // a named temporary file from the start
};

// The replacement of replaceFileAtomically through a chosen route (that
// function takes Unnamed); tests take Named to try what runs on file systems
// without unnamed files.
Outcome<void> replaceFileThrough(TemporaryRoute route, const std::string& path, std::string_view contents);

struct TemporaryAttributes {
  mode_t mode = 0600;
  std::optional<std::pair<uid_t, gid_t>> owner;  // set when root replaces a user's file
};

// Why writing a temporary failed (the kind of its Failure).
enum class TemporaryRefusal {
  Unsupported,  // the file system has no unnamed files: write a named one
  Failed,
};

// A complete temporary beside `target`, flushed to disk, holding `contents`;
// its path.
Outcome<std::string> writeUnnamedTemporary(const std::string& target, std::string_view contents,
                                           const TemporaryAttributes& attributes);
Outcome<std::string> writeNamedTemporary(const std::string& target, std::string_view contents,
                                         const TemporaryAttributes& attributes);

// True when `fileName` names one of our temporaries for a target named
// `targetName` (both without their folder).
bool isTemporaryOf(std::string_view fileName, std::string_view targetName);

// Removes our temporaries beside `target` whose writer has ended or that are
// older than a minute; a temporary still being written is left alone.
void removeStaleTemporaries(const std::string& target);

}  // namespace langyu::files
