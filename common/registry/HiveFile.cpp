/*
 * Reads a hive file and changes it in one locked step. update() first makes sure the folder
 * exists, because the lock file is created there, then takes the lock, loads, lets the callback
 * edit the document and writes the result. Loading comes after locking so that the callback sees
 * what the previous holder wrote.
 */
#include "HiveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "HiveText.h"
#include "files/FileAccess.h"

namespace langyu::registry {
namespace {

// An exclusive flock held for the object's lifetime; the kernel drops it if
// the process dies.
class ExclusiveLock {
 public:
  // Closed on exec, since a program started meanwhile would otherwise inherit the descriptor and
  // keep the lock alive.
  explicit ExclusiveLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    if (fd_ < 0) error_ = errno;
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      // Saved before close(), which may overwrite errno.
      error_ = errno;
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~ExclusiveLock() {
    if (fd_ >= 0) ::close(fd_);
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  bool held() const { return fd_ >= 0; }
  int error() const { return error_; }  // why it is not held

 private:
  int fd_;
  int error_ = 0;
};

}  // namespace

HiveFile::HiveFile(std::string path, std::string rootName) : path_(std::move(path)), rootName_(std::move(rootName)) {}

Outcome<HiveDocument> HiveFile::load() const {
  const Outcome<std::string> bytes = files::readSettingsFile(path_);
  if (bytes) return parseHive(bytes.value(), rootName_);
  if (bytes.failure().kind<files::ReadRefusal>() == files::ReadRefusal::Missing) return HiveDocument(rootName_);
  return bytes.failure();
}

Outcome<void> HiveFile::checkWritable() const {
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::error_code error;
  // Errors here are not reported at once; the check of the file that follows gives the answer.
  if (!folder.empty() && !std::filesystem::exists(folder, error)) std::filesystem::create_directories(folder, error);
  return files::checkWritable(path_);
}

Outcome<void> HiveFile::update(const std::function<bool(HiveDocument&)>& change) const {
  if (Outcome<void> writable = checkWritable(); !writable) return writable;
  const std::string lockPath = path_ + ".lock";
  ExclusiveLock lock(lockPath);
  if (!lock.held()) return Failure("cannot lock " + lockPath + ": " + std::strerror(lock.error()));
  Outcome<HiveDocument> doc = load();
  if (!doc) return doc.failure();
  // The callback runs with the lock held, so it must not call update() for the same file: that
  // call would wait forever. When it returns false, nothing is written and the result is success.
  if (!change(doc.value())) return {};
  return files::replaceFileAtomically(path_, serializeHive(doc.value()));
}

}  // namespace langyu::registry
