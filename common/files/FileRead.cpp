/*
 * Reads a regular file up to a size limit and sorts failures into the kinds of ReadRefusal. Both
 * public functions go through readRegularFile(): one passes the refusal on and warns on standard
 * error unless the file is missing, the other drops the reason and returns nothing. The warnings
 * share a set of texts already told, kept for the life of the process and guarded by a mutex.
 */
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>

#include "files/FileAccess.h"

namespace langyu::files {
namespace {

// Owns a descriptor, so that each return of readRegularFile() closes it. Copying is off because
// two owners would close the same number twice; the -1 of a failed open is held but not closed.
class OpenFile {
 public:
  explicit OpenFile(int fd) : fd_(fd) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;

  int fd() const { return fd_; }

 private:
  int fd_;
};

std::string whatItIs(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return "a folder";
  if (S_ISFIFO(st.st_mode)) return "a pipe";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  return "not a regular file";
}

// Whole megabytes are shown as such, other sizes in bytes: 16777216 gives "16 MB", 1000 gives
// "1000 bytes".
std::string sizeText(std::size_t bytes) {
  constexpr std::size_t kMegabyte = 1024 * 1024;
  return bytes % kMegabyte == 0 ? std::to_string(bytes / kMegabyte) + " MB" : std::to_string(bytes) + " bytes";
}

// Opening with O_NONBLOCK returns at once for a pipe without a writer, and
// O_NOCTTY keeps a terminal device from becoming ours; only a regular file is
// then read.
Outcome<std::string> readRegularFile(const std::string& path, std::size_t limit) {
  const OpenFile file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.fd() < 0) {
    // ENOTDIR means a part of the path that should be a folder is something else, so nothing can
    // exist there: this too counts as missing.
    if (errno == ENOENT || errno == ENOTDIR) return Failure(ReadRefusal::Missing, path + ": no such file");
    return Failure(ReadRefusal::Unreadable, "cannot read " + path + ": " + std::strerror(errno));
  }
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) {
    return Failure(ReadRefusal::Unreadable, "cannot read " + path + ": " + std::strerror(errno));
  }
  if (!S_ISREG(st.st_mode)) return Failure(ReadRefusal::NotRegularFile, path + " is " + whatItIs(st));
  const auto tooLarge = [&] { return Failure(ReadRefusal::TooLarge, path + " is larger than " + sizeText(limit)); };
  // A file of exactly the limit is accepted. Checking before reserve() keeps a huge size from
  // claiming memory.
  if (static_cast<std::uintmax_t>(st.st_size) > limit) return tooLarge();

  std::string contents;
  contents.reserve(static_cast<std::size_t>(st.st_size));
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(file.fd(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Failure(ReadRefusal::Unreadable, "cannot read " + path + ": " + std::strerror(errno));
    }
    if (n == 0) return contents;
    if (contents.size() + static_cast<std::size_t>(n) > limit) return tooLarge();  // it grew while read
    contents.append(buffer, static_cast<std::size_t>(n));
  }
}

// The key is the whole reason, path included: the same refusal is told once, but a file later
// refused for another reason is told again.
void warnOnce(const Failure& refusal) {
  static std::mutex mutex;
  static std::set<std::string> told;
  const std::lock_guard lock(mutex);
  if (!told.insert(refusal.reason()).second) return;
  std::fprintf(stderr, "%s: %s; it was not read and is left as it is\n", program_invocation_short_name,
               refusal.reason().c_str());
}

}  // namespace

Outcome<std::string> readSettingsFile(const std::string& path, std::size_t limit) {
  Outcome<std::string> read = readRegularFile(path, limit);
  if (!read && read.failure().kind<ReadRefusal>() != ReadRefusal::Missing) warnOnce(read.failure());
  return read;
}

std::optional<std::string> readWholeFile(const std::string& path) {
  Outcome<std::string> read = readRegularFile(path, kReadLimit);
  if (!read) return std::nullopt;
  return std::move(read).value();
}

}  // namespace langyu::files
