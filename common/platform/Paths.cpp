#include "platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "files/UserFolders.h"

namespace langyu::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Makes `folder` (mode 0700) unless it exists, then checks that it is a real
// folder of ours that nobody else may write into.
Outcome<void> ensurePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Failure(folder + ": " + std::strerror(errno));
  struct stat st {};
  if (::lstat(folder.c_str(), &st) != 0) return Failure(folder + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0077) != 0) {
    return Failure(folder + ": not a private folder of this user");
  }
  return {};
}

}  // namespace

std::string programFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec).string();
  return withoutTrailingSlash(exe.parent_path().string());
}

std::string windowsFolder(const TestSwitches& switches) {
  if (switches.systemDir) return withoutTrailingSlash(*switches.systemDir);
  const std::string folder = withoutTrailingSlash(files::userDataFolder()) + "/langyu/system";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

std::string windowsFolder() { return windowsFolder(TestSwitches::fromEnvironment()); }

Outcome<std::string> runtimeFolder() {
  const std::string runtime = environment("XDG_RUNTIME_DIR");
  std::string folder;
  if (isAbsolute(runtime) && std::filesystem::is_directory(runtime)) {
    folder = withoutTrailingSlash(runtime) + "/langyu";
  } else {
    folder = "/tmp/langyu-" + std::to_string(::getuid());
  }
  if (const Outcome<void> made = ensurePrivateFolder(folder); !made) return made.failure();
  return folder;
}

}  // namespace langyu::platform
