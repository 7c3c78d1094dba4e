/*
 * Lets one process at a time hold a named lock, using flock on a file in the runtime folder. The
 * open descriptor is the lock: it moves with the guard and is closed on release or destruction,
 * and the kernel drops it if the process dies. The file itself stays behind, so its existence says
 * nothing about a running instance.
 */
#include "platform/session/InstanceGuard.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/Paths.h"

namespace langyu::platform {

// Escapes other bytes as % and two hex digits, so different names give different files and no
// slash gets through: "a/b" becomes "a%2Fb.lock". A leading dot is escaped too.
std::string lockFileName(std::string_view name) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                       c == '-' || (c == '.' && !out.empty());
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out + ".lock";
}

InstanceGuard InstanceGuard::tryAcquire(std::string_view name) {
  const Outcome<std::string> folder = runtimeFolder();
  if (!folder) return InstanceGuard(Status::Failed, -1, folder.failure().reason());
  return tryAcquireIn(folder.value(), name);
}

InstanceGuard InstanceGuard::tryAcquireIn(const std::string& folder, std::string_view name) {
  const std::string path = folder + "/" + lockFileName(name);
  // Close-on-exec matters because a child inheriting the descriptor would keep the lock held after
  // this process ends.
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd < 0) return InstanceGuard(Status::Failed, -1, path + ": " + std::strerror(errno));
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc == 0) return InstanceGuard(Status::Held, fd, {});
  // Saved first because close() may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (error == EWOULDBLOCK) return InstanceGuard(Status::AlreadyRunning, -1, {});
  return InstanceGuard(Status::Failed, -1, path + ": " + std::strerror(error));
}

InstanceGuard::InstanceGuard(Status status, int fd, std::string error)
    : status_(status), fd_(fd), error_(std::move(error)) {}

InstanceGuard::InstanceGuard(InstanceGuard&& other) noexcept
    : status_(other.status_), fd_(other.fd_), error_(std::move(other.error_)) {
  // Without this both guards would close the same descriptor.
  other.fd_ = -1;
  other.status_ = Status::Released;
}

InstanceGuard& InstanceGuard::operator=(InstanceGuard&& other) noexcept {
  if (this != &other) {
    release();
    status_ = other.status_;
    fd_ = other.fd_;
    error_ = std::move(other.error_);
    other.fd_ = -1;
    other.status_ = Status::Released;
  }
  return *this;
}

InstanceGuard::~InstanceGuard() { release(); }

void InstanceGuard::release() {
  if (fd_ >= 0) ::close(fd_);  // closing drops the lock
  fd_ = -1;
  // AlreadyRunning and Failed are kept, so the outcome can still be read after release.
  if (status_ == Status::Held) status_ = Status::Released;
}

}  // namespace langyu::platform
