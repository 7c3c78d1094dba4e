#include "HiveFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "HiveText.h"
#include "files/FileAccess.h"

namespace langyu::registry {
namespace {

// An exclusive flock held for the object's lifetime; the kernel drops it if
// the process dies.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666)) {
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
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

 private:
  int fd_;
};

}  // namespace

HiveFile::HiveFile(std::string path, std::string rootName) : path_(std::move(path)), rootName_(std::move(rootName)) {}

std::optional<HiveDocument> HiveFile::load() const {
  const Outcome<std::string> bytes = files::readSettingsFile(path_);
  if (bytes) return parseHive(bytes.value(), rootName_);
  if (bytes.failure().kind<files::ReadRefusal>() == files::ReadRefusal::Missing) return HiveDocument(rootName_);
  return std::nullopt;
}

bool HiveFile::isWritable() const {
  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  std::error_code error;
  if (!folder.empty() && !std::filesystem::exists(folder, error)) std::filesystem::create_directories(folder, error);
  return files::checkWritable(path_).ok();
}

bool HiveFile::update(const std::function<bool(HiveDocument&)>& change) const {
  if (!isWritable()) return false;
  ExclusiveLock lock(path_ + ".lock");
  if (!lock.held()) return false;
  auto doc = load();
  if (!doc) return false;
  if (!change(*doc)) return true;
  return files::replaceFileAtomically(path_, serializeHive(*doc)).ok();
}

}  // namespace langyu::registry
