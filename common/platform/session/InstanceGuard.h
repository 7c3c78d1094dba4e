#pragma once
// A named single-instance guard: the running-copy test, the named mutex and
// the global atom of the programs all become one lock file per name, held with
// flock() in the user's runtime folder (see Paths.h). Whoever holds the lock is
// "running"; the kernel releases it when the holder's process ends in any way,
// kill -9 included, so a crash never blocks later starts. The file stays; only
// the lock counts. The descriptor is close-on-exec: programs we start do not
// inherit it.
//
//   InstanceGuard guard = InstanceGuard::tryAcquire("Tocsin");
//   if (guard.status() == InstanceGuard::Status::AlreadyRunning) return 0;

#include <string>
#include <string_view>

namespace langyu::platform {

class InstanceGuard {
 public:
  enum class Status { Held, AlreadyRunning, Failed, Released };

  // In the user's runtime folder.
  static InstanceGuard tryAcquire(std::string_view name);
  // In a given folder (which must exist).
  static InstanceGuard tryAcquireIn(const std::string& folder, std::string_view name);

  InstanceGuard(InstanceGuard&& other) noexcept;
  InstanceGuard& operator=(InstanceGuard&& other) noexcept;
  ~InstanceGuard();

  Status status() const { return status_; }
  bool held() const { return status_ == Status::Held; }
  const std::string& error() const { return error_; }  // why it Failed

  // Gives the name up before the guard is destroyed (status Released).
  void release();

 private:
  InstanceGuard(Status status, int fd, std::string error);

  Status status_;
  int fd_;
  std::string error_;
};

// The lock file's name for a guard name: letters, digits, '.', '_' and '-' as
// they are, every other byte as %XX, then ".lock".
std::string lockFileName(std::string_view name);

}  // namespace langyu::platform
