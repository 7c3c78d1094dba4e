/*
 * Builds the paths of both hive files from a folder and the root name plus ".reg". The folder set
 * for tests takes precedence and then holds both hives; otherwise the two lie in separate folders.
 */
#include "HiveLocations.h"

#include "files/UserFolders.h"
#include "switches/TestSwitches.h"

namespace langyu::registry {
namespace {

constexpr const char* kMachineFolder = "/etc/langyu";

std::string fileName(Hive hive) { return std::string(rootName(hive)) + ".reg"; }

}  // namespace

std::string_view rootName(Hive hive) {
  return hive == Hive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

HiveLocations HiveLocations::inFolder(const std::string& folder) {
  // The order must match the members of HiveLocations: current user first, then local machine.
  return {folder + "/" + fileName(Hive::CurrentUser), folder + "/" + fileName(Hive::LocalMachine)};
}

HiveLocations HiveLocations::fromEnvironment() {
  if (const auto folder = TestSwitches::fromEnvironment().registryDir) return inFolder(*folder);
  return {files::userConfigFolder() + "/langyu/" + fileName(Hive::CurrentUser),
          std::string(kMachineFolder) + "/" + fileName(Hive::LocalMachine)};
}

const std::string& HiveLocations::pathOf(Hive hive) const {
  return hive == Hive::CurrentUser ? currentUser : localMachine;
}

}  // namespace langyu::registry
