#include "HiveLocations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "switches/TestSwitches.h"

namespace langyu::registry {
namespace {

constexpr const char* kMachineFolder = "/etc/langyu";

std::string fileName(Hive hive) { return std::string(rootName(hive)) + ".reg"; }

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

std::string homeFolder() {
  std::string home = environment("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid())) return entry->pw_dir ? entry->pw_dir : "";
  return "";
}

std::string userConfigFolder() {
  const std::string xdg = environment("XDG_CONFIG_HOME");
  if (!xdg.empty() && xdg.front() == '/') return xdg;  // relative values are invalid and ignored
  return homeFolder() + "/.config";
}

}  // namespace

std::string_view rootName(Hive hive) {
  return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

HiveLocations HiveLocations::inFolder(const std::string& folder) {
  return {folder + "/" + fileName(Hive::CurrentUser), folder + "/" + fileName(Hive::LocalMachine)};
}

HiveLocations HiveLocations::fromEnvironment() {
  if (const auto folder = TestSwitches::fromEnvironment().registryDir) return inFolder(*folder);
  return {userConfigFolder() + "/langyu/" + fileName(Hive::CurrentUser),
          std::string(kMachineFolder) + "/" + fileName(Hive::LocalMachine)};
}

const std::string& HiveLocations::pathOf(Hive hive) const {
  return hive == Hive::CurrentUser ? currentUser : localMachine;
}

}  // namespace langyu::registry
