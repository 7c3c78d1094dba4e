/*
 * Decides which folders the programs read from and write to. Settings stay beside the program
 * where that folder is writable; otherwise they go to a per-user folder, seeded with the program
 * folder's copies. The runtime folder is the strict one: it must belong to this user alone, or the
 * caller gets a Failure.
 */
#include "platform/Paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "files/FileAccess.h"
#include "files/UserFolders.h"

namespace langyu::platform {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// The size check keeps the root: "/a//" becomes "/a", but "/" stays "/".
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// Makes `folder` (mode 0700) unless it exists, then checks that it is a real
// folder of ours that nobody else may write into.
Outcome<void> ensurePrivateFolder(const std::string& folder) {
  if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return Failure(folder + ": " + std::strerror(errno));
  struct stat st {};
  // lstat, not stat, so a symbolic link is judged as itself and refused by S_ISDIR, even when it
  // points to a folder of ours.
  if (::lstat(folder.c_str(), &st) != 0) return Failure(folder + ": " + std::strerror(errno));
  // The mask catches any group or other permission, reading included: 0750 & 0077 leaves 0050, so
  // that folder is refused. An existing folder is not repaired.
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid() || (st.st_mode & 0077) != 0) {
    return Failure(folder + ": not a private folder of this user");
  }
  return {};
}

// The slash in the prefix keeps a sibling such as "/usrlocal" from matching.
bool isBelowUsr(const std::string& folder) { return folder == "/usr" || folder.starts_with("/usr/"); }

// Copies `from` to `to` unless `to` exists: a file the user has (or another
// program copied a moment ago) is never replaced, and nobody ever sees half a
// file.
void copyUnlessPresent(const std::string& from, const std::string& to) {
  // Only saves reading the default; createFileUnlessPresent() decides again when it writes, as the
  // file may appear in between.
  if (files::pathExists(to)) return;
  // A default that is no regular file or is over 16 MB is refused (and named
  // on standard error): nothing is copied.
  const Outcome<std::string> read = files::readSettingsFile(from);
  if (!read) return;
  std::error_code ignored;
  std::filesystem::create_directories(std::filesystem::path(to).parent_path(), ignored);
  (void)files::createFileUnlessPresent(to, read.value());
}

}  // namespace

bool programFolderIsWritable(const std::string& programFolder) {
  if (isBelowUsr(programFolder)) return false;
  struct stat st {};
  if (::stat(programFolder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  // access() alone would say yes to root for a folder without write bits, so a mode of 0555 counts
  // as read-only for every user.
  return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0 && ::access(programFolder.c_str(), W_OK) == 0;
}

std::string dataFolder(const std::string& programFolder, const std::string& perUserFolder) {
  if (programFolderIsWritable(programFolder)) return programFolder;
  const std::string folder = withoutTrailingSlash(perUserFolder);
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  for (const std::string_view file : kWrittenFiles) {
    copyUnlessPresent(programFolder + "/" + std::string(file), folder + "/" + std::string(file));
  }
  return folder;
}

// The first answer for a program folder holds for the life of the process, even if its permissions
// change later, so settings do not move between folders midway. The lock is held during the
// copying too, so a second thread waits for a finished folder.
QString dataFolder(const QString& programFolder) {
  static std::mutex mutex;
  static std::map<QString, QString> decided;
  const std::lock_guard lock(mutex);
  auto found = decided.find(programFolder);
  if (found == decided.end()) {
    const std::string perUser = withoutTrailingSlash(files::userDataFolder()) + "/langyu/settings";
    const std::string folder = dataFolder(withoutTrailingSlash(programFolder.toStdString()), perUser);
    found = decided.emplace(programFolder, QString::fromStdString(folder)).first;
  }
  return found->second;
}

std::string programFolder() {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  // Without the link the current folder stands in; if that fails as well, the result is an empty
  // string.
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
    // A missing or relative XDG_RUNTIME_DIR leads here; user 1000 gets "/tmp/langyu-1000". Others
    // can create names in /tmp, so the ownership check below matters most for this branch.
    folder = "/tmp/langyu-" + std::to_string(::getuid());
  }
  if (const Outcome<void> made = ensurePrivateFolder(folder); !made) return made.failure();
  return folder;
}

}  // namespace langyu::platform
