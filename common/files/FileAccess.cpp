/*
 * Reads a file whole into a string, and replaces one by filling a temporary beside it and renaming
 * that over the path. A replacement asks checkWritable() first, notes the old file's mode and
 * owner, then writes, sets both, flushes, closes and renames, in that order. A failure once the
 * temporary exists removes it again and returns a text made from errno.
 */
#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace langyu::files {
namespace {

std::string folderOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string baseNameOf(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool hasNoWriteBits(const struct stat& st) { return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0; }

std::string errnoText(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // write() may take less than it was given: if 4 of 10 bytes went out, the last 6 go round
    // again.
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

mode_t defaultFileMode() {
  // umask() has no form that just reads, so the mask is set to 0 and put back at once. A mask of
  // 022 gives new files 0644.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::optional<std::string> readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string contents;
  struct stat st {};
  // The size is just a hint that saves reallocations; a file that reports 0, as many in /proc do,
  // is still read to its end by the loop.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    contents.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    contents.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return contents;
}

bool pathExists(const std::string& path) {
  struct stat st {};
  return ::lstat(path.c_str(), &st) == 0;
}

Outcome<void> checkWritable(const std::string& path) {
  const std::string folder = folderOf(path);
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0) return Failure(errnoText("cannot reach folder", folder));
  if (!S_ISDIR(st.st_mode)) return Failure("not a folder: " + folder);
  if (hasNoWriteBits(st) || ::access(folder.c_str(), W_OK) != 0) return Failure("folder is read-only: " + folder);
  // No file at the path is a success, since the write will then create it.
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return Failure("is a folder: " + path);
    if (hasNoWriteBits(st) || ::access(path.c_str(), W_OK) != 0) return Failure("file is read-only: " + path);
  }
  return {};
}

Outcome<void> replaceFileAtomically(const std::string& path, std::string_view contents) {
  if (Outcome<void> writable = checkWritable(path); !writable) return writable;

  struct stat old {};
  const bool existed = ::stat(path.c_str(), &old) == 0;

  // mkstemp() overwrites the six X in place, so the name must be a writable string. Staying in the
  // target's folder keeps rename() within one file system, which it cannot leave.
  std::string temp = folderOf(path) + "/." + baseNameOf(path) + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return Failure(errnoText("cannot create temporary file beside", path));

  // The error text is built before close() and unlink(), as either may change errno.
  const auto fail = [&](const char* what) {
    Failure error(errnoText(what, temp));
    ::close(fd);
    ::unlink(temp.c_str());
    return error;
  };
  if (!writeAll(fd, contents)) return fail("cannot write");
  if (::fchmod(fd, existed ? (old.st_mode & 07777) : defaultFileMode()) != 0) return fail("cannot set mode of");
  if (existed && ::geteuid() == 0 && (old.st_uid != 0 || old.st_gid != 0)) {
    // Root editing a user's file must not take it over.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) return fail("cannot set owner of");
  }
  if (::fsync(fd) != 0) return fail("cannot flush");
  if (::close(fd) != 0) {
    ::unlink(temp.c_str());
    return Failure(errnoText("cannot close", temp));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    Failure error(errnoText("cannot replace", path));
    ::unlink(temp.c_str());
    return error;
  }
  return {};
}

}  // namespace langyu::files
