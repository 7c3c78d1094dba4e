#pragma once
// Small shell scripts standing in for programs, and PATH pointed at them.

#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "testsupport/TempDir.h"

namespace langyu::platform::testing {

// Writes an executable "#!/bin/sh" script `name` into `dir`; returns its path.
inline std::string writeScript(const langyu::testing::TempDir& dir, const std::string& name, const std::string& body) {
  const std::string path = dir.write(name, "#!/bin/sh\n" + body + "\n");
  ::chmod(path.c_str(), 0755);
  return path;
}

// Sets PATH for the lifetime of the object.
class PathOverride {
 public:
  explicit PathOverride(const std::string& path) {
    const char* old = std::getenv("PATH");
    had_ = old != nullptr;
    if (had_) old_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathOverride() {
    if (had_) ::setenv("PATH", old_.c_str(), 1); else ::unsetenv("PATH");
  }
  PathOverride(const PathOverride&) = delete;
  PathOverride& operator=(const PathOverride&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace langyu::platform::testing
