/*
 * Replaces or creates a file by preparing a complete temporary beside it and then giving that the
 * final name. A path is first resolved through its symbolic links, and the checks, the temporary
 * and the rename all work on the resolved target. Replacement ends in rename(), which takes over
 * an existing name; creation ends in link(), which refuses one. Both try an unnamed temporary
 * first and fall back to a named one where the folder or system does not support it.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "files/FileAccess.h"
#include "files/PathParts.h"
#include "files/Temporaries.h"

namespace langyu::files {
namespace {

constexpr int kMostLinksFollowed = 40;  // as the kernel's own limit

bool hasNoWriteBits(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

std::string errnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

mode_t defaultFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// The file a write to `path` reaches: the end of its chain of symbolic links,
// which need not exist yet (a dangling link names the file to create).
Outcome<std::string> writeTarget(std::string path) {
  // The bound also ends a circle of links. A chain of 40 links still resolves, as the last round
  // finds its end; one of 41 is refused.
  for (int followed = 0; followed <= kMostLinksFollowed; ++followed) {
    struct stat st {};
    // A path that lstat() cannot reach is returned as it is; the folder check that follows in the
    // callers reports an unreachable folder.
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char link[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), link, sizeof link);
    if (length < 0) return Failure(errnoText("cannot read the link", path));
    // readlink() cuts a long text without an error, so a full buffer may hold just part of the
    // link and is refused.
    if (static_cast<std::size_t>(length) == sizeof link) return Failure("link too long: " + path);
    const std::string to(link, static_cast<std::size_t>(length));
    // A relative link counts from the folder that holds it: /etc/app.ini pointing to
    // ../opt/app.ini gives /etc/../opt/app.ini.
    path = to.starts_with('/') ? to : folderOf(path) + "/" + to;
  }
  return Failure("too many levels of symbolic links: " + path);
}

// Expects a path already resolved by writeTarget(), or one known to be free. A target that does
// not exist passes, as long as its folder can be written.
Outcome<void> checkTargetWritable(const std::string& target) {
  const std::string folder = folderOf(target);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return Failure(errnoText("cannot reach folder", folder));
  if (!S_ISDIR(st.st_mode)) return Failure("not a folder: " + folder);
  if (hasNoWriteBits(st) || ::access(folder.c_str(), W_OK) != 0) return Failure("folder is read-only: " + folder);
  if (::stat(target.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Failure("is a folder: " + target);
    if (hasNoWriteBits(st) || ::access(target.c_str(), W_OK) != 0) return Failure("file is read-only: " + target);
  }
  return {};
}

// Must run before the rename, while the old file can still be asked. The owner stays empty unless
// root replaces another user's file, and fill() then leaves ownership alone.
TemporaryAttributes attributesFor(const std::string& target) {
  struct stat old {};
  if (::stat(target.c_str(), &old) != 0) return {defaultFileMode(), std::nullopt};
  TemporaryAttributes kept{static_cast<mode_t>(old.st_mode & 07777), std::nullopt};
  // Root editing a user's file must not take it over.
  if (::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0)) kept.owner = std::make_pair(old.st_uid, old.st_gid);
  return kept;
}

}  // namespace

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

Outcome<void> checkWritable(const std::string& path) {
  const Outcome<std::string> target = writeTarget(path);
  if (!target) return target.failure();
  return checkTargetWritable(target.value());
}

Outcome<void> replaceFileThrough(TemporaryRoute route, const std::string& path, std::string_view contents) {
  const Outcome<std::string> resolved = writeTarget(path);
  if (!resolved) return resolved.failure();
  const std::string& target = resolved.value();
  if (Outcome<void> writable = checkTargetWritable(target); !writable) return writable;

  removeStaleTemporaries(target);
  const TemporaryAttributes attributes = attributesFor(target);
  Outcome<std::string> temp = route == TemporaryRoute::Unnamed
                                  ? writeUnnamedTemporary(target, contents, attributes)
                                  : writeNamedTemporary(target, contents, attributes);
  // Just the Unsupported kind earns a second try; a full disk or a missing permission is reported
  // as it is.
  if (!temp && temp.failure().kind<TemporaryRefusal>() == TemporaryRefusal::Unsupported) {
    temp = writeNamedTemporary(target, contents, attributes);
  }
  if (!temp) return temp.failure();
  if (::rename(temp.value().c_str(), target.c_str()) != 0) {
    Failure error(errnoText("cannot replace", target));
    ::unlink(temp.value().c_str());
    return error;
  }
  return {};
}

Outcome<void> replaceFileAtomically(const std::string& path, std::string_view contents) {
  return replaceFileThrough(TemporaryRoute::Unnamed, path, contents);
}

Outcome<bool> createFileUnlessPresent(const std::string& path, std::string_view contents) {
  // An early way out that saves writing a temporary. The decision that counts is link() below,
  // since the name may be taken in between.
  if (pathExists(path)) return false;
  if (Outcome<void> writable = checkTargetWritable(path); !writable) return writable.failure();

  removeStaleTemporaries(path);
  const TemporaryAttributes attributes{defaultFileMode(), std::nullopt};
  Outcome<std::string> temp = writeUnnamedTemporary(path, contents, attributes);
  if (!temp && temp.failure().kind<TemporaryRefusal>() == TemporaryRefusal::Unsupported) {
    temp = writeNamedTemporary(path, contents, attributes);
  }
  if (!temp) return temp.failure();
  const bool linked = ::link(temp.value().c_str(), path.c_str()) == 0;
  // Kept because unlink() may change errno. The temporary name goes in either case: after a
  // successful link the file lives on under its final name.
  const int linkError = errno;
  ::unlink(temp.value().c_str());
  if (linked) return true;
  if (linkError == EEXIST) return false;
  errno = linkError;
  return Failure(errnoText("cannot create", path));
}

}  // namespace langyu::files
