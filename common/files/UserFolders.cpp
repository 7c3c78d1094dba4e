/*
 * Looks up the user's folders afresh on each call, with the password database standing in for an
 * unset or empty HOME, and the home folder for unusable XDG variables.
 */
#include "files/UserFolders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace langyu::files {
namespace {

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An empty path counts as unset: with HOME=/home/u, XDG_CONFIG_HOME=conf is relative, so the
// result is /home/u/.config.
std::string absoluteOr(const std::string& path, const std::string& fallback) {
  return !path.empty() && path.front() == '/' ? path : fallback;
}

}  // namespace

std::string homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_dir ? entry->pw_dir : "";
  return "";
}

std::string userConfigFolder() { return absoluteOr(environment("XDG_CONFIG_HOME"), homeFolder() + "/.config"); }

std::string userDataFolder() { return absoluteOr(environment("XDG_DATA_HOME"), homeFolder() + "/.local/share"); }

}  // namespace langyu::files
