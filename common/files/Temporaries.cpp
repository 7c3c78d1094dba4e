/*
 * Writes complete temporaries beside a target and removes those left behind by earlier writers.
 * The name ties the parts together: namePrefix() puts the target's name and the writer's pid into
 * it, and writerOf() reads them back, so the two must change together. Both writers pass through
 * fill(), which writes, sets mode and owner and flushes; the unnamed one gets its name only
 * afterwards, the named one has it from the start. On success the caller owns the returned path
 * and must rename or unlink it.
 */
#include "files/Temporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>

#include "files/PathParts.h"

namespace langyu::files {
namespace {

// With the pid and suffix a full name looks like .app.ini.tmp.1234.aB3xY9 for the target app.ini.
constexpr std::string_view kTag = ".tmp.";
constexpr std::string_view kSuffixLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t kSuffixLength = 6;
constexpr std::time_t kStaleAfterSeconds = 60;

bool isSuffixLetter(char c) { return kSuffixLetters.find(c) != std::string_view::npos; }

// The path of a temporary of this process for `target`, without its suffix.
std::string namePrefix(const std::string& target) {
  return folderOf(target) + "/." + baseNameOf(target) + std::string(kTag) + std::to_string(::getpid()) + ".";
}

// The generator is per thread, so threads need no lock; the pid in the prefix already keeps
// running processes apart.
std::string randomSuffix() {
  thread_local std::mt19937 random(std::random_device{}());
  std::string suffix;
  for (std::size_t i = 0; i < kSuffixLength; ++i) suffix += kSuffixLetters[random() % kSuffixLetters.size()];
  return suffix;
}

// The pid in a temporary's name, or nothing when the name is not one of ours.
std::optional<pid_t> writerOf(std::string_view fileName, std::string_view targetName) {
  const std::string prefix = "." + std::string(targetName) + std::string(kTag);
  if (!fileName.starts_with(prefix)) return std::nullopt;
  const std::string_view rest = fileName.substr(prefix.size());
  const auto dot = rest.find('.');
  // For "1234.aB3xY9" the dot is at 4 and the size is 11, which leaves the 6 letters a suffix must
  // have.
  if (dot == std::string_view::npos || rest.size() - dot - 1 != kSuffixLength) return std::nullopt;
  for (const char c : rest.substr(dot + 1)) {
    if (!isSuffixLetter(c)) return std::nullopt;
  }
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(rest.data(), rest.data() + dot, pid);
  // The digits must reach right up to the dot, so "12x" is refused. Zero and negative numbers are
  // refused because kill() would take them for process groups, not one process.
  if (error != std::errc() || end != rest.data() + dot || pid <= 0) return std::nullopt;
  return pid;
}

Failure failed(const std::string& what) {
  return Failure(TemporaryRefusal::Failed, what + ": " + std::strerror(errno));
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Writes the contents, gives the file its mode and owner and flushes it.
Outcome<void> fill(int fd, const std::string& shownAs, std::string_view contents,
                   const TemporaryAttributes& attributes) {
  if (!writeAll(fd, contents)) return failed("cannot write " + shownAs);
  if (::fchmod(fd, attributes.mode) != 0) return failed("cannot set the mode of " + shownAs);
  if (attributes.owner && ::fchown(fd, attributes.owner->first, attributes.owner->second) != 0) {
    return failed("cannot set the owner of " + shownAs);
  }
  // Flushed before the caller renames or links the file, so that the final name is not given to
  // contents still waiting to be written.
  if (::fsync(fd) != 0) return failed("cannot flush " + shownAs);
  return {};
}

// Links an unnamed file in under a fresh name of ours; linkat refuses an
// existing name, so a taken one is retried with another suffix.
Outcome<std::string> linkUnderFreshName(int fd, const std::string& target) {
  char self[64];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
  // After 100 taken names errno still holds EEXIST, which failed() puts into its text.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string name = namePrefix(target) + randomSuffix();
    if (::linkat(AT_FDCWD, self, AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return name;
    if (errno == EEXIST) continue;
    // Without /proc, AT_EMPTY_PATH links the descriptor itself (given the privilege).
    if (::linkat(fd, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0) return name;
    if (errno == EEXIST) continue;
    // Any other error counts as Unsupported, which sends the callers to the named form instead of
    // giving up.
    return Failure(TemporaryRefusal::Unsupported, "cannot link a temporary file beside " + target);
  }
  return failed("no free temporary name beside " + target);
}

}  // namespace

Outcome<std::string> writeUnnamedTemporary(const std::string& target, std::string_view contents,
                                           const TemporaryAttributes& attributes) {
  const std::string folder = folderOf(target);
  const int fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) {
    // These are the answers of a file system or kernel that does not know O_TMPFILE; EISDIR comes
    // from one that sees just an attempt to open a folder for writing.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) {
      return Failure(TemporaryRefusal::Unsupported, "no unnamed files in " + folder);
    }
    return failed("cannot create a temporary file in " + folder);
  }
  const std::string shownAs = "the temporary file for " + target;
  // Linking comes after filling, so the name never shows a half-written file. If filling fails
  // there is nothing to unlink: a file without a name vanishes when its descriptor is closed.
  Outcome<std::string> linked = [&]() -> Outcome<std::string> {
    if (Outcome<void> filled = fill(fd, shownAs, contents, attributes); !filled) return filled.failure();
    return linkUnderFreshName(fd, target);
  }();
  // close() runs whatever the outcome; an earlier failure is kept rather than replaced by one from
  // closing.
  if (::close(fd) != 0 && linked) {
    Failure error = failed("cannot close " + shownAs);
    ::unlink(linked.value().c_str());
    return error;
  }
  return linked;
}

Outcome<std::string> writeNamedTemporary(const std::string& target, std::string_view contents,
                                         const TemporaryAttributes& attributes) {
  // mkostemp() fills in the six X, the length writerOf() expects of a suffix, so leftovers of this
  // form are recognised too.
  std::string temp = namePrefix(target) + "XXXXXX";
  const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return failed("cannot create a temporary file beside " + target);
  Outcome<void> done = fill(fd, temp, contents, attributes);
  if (::close(fd) != 0 && done) done = failed("cannot close " + temp);
  if (!done) {
    ::unlink(temp.c_str());
    return done.failure();
  }
  return temp;
}

bool isTemporaryOf(std::string_view fileName, std::string_view targetName) {
  return writerOf(fileName, targetName).has_value();
}

// Tidies as far as it can and reports nothing: a folder that cannot be opened or an entry that
// cannot be removed does not stop the write that follows.
void removeStaleTemporaries(const std::string& target) {
  DIR* folder = ::opendir(folderOf(target).c_str());
  if (!folder) return;
  const std::string targetName = baseNameOf(target);
  const std::time_t now = std::time(nullptr);
  while (const dirent* entry = ::readdir(folder)) {
    const std::optional<pid_t> writer = writerOf(entry->d_name, targetName);
    if (!writer) continue;
    struct stat st {};
    // A link or folder that happens to bear such a name is left alone.
    if (::fstatat(::dirfd(folder), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    // Signal 0 sends nothing and just asks whether the process exists. Only ESRCH means it has
    // ended; EPERM means it runs under another user.
    const bool writerEnded = ::kill(*writer, 0) != 0 && errno == ESRCH;
    // The age limit covers a pid since reused by another process: a file last changed 61 seconds
    // ago goes even if its pid is alive, one of 60 seconds stays.
    if (writerEnded || now - st.st_mtime > kStaleAfterSeconds) ::unlinkat(::dirfd(folder), entry->d_name, 0);
  }
  ::closedir(folder);
}

}  // namespace langyu::files
