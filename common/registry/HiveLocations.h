#pragma once
// Where the two hive files live.

#include <string>
#include <string_view>

namespace langyu::registry {

enum class Hive { CurrentUser, LocalMachine };

// "HKEY_CURRENT_USER" or "HKEY_LOCAL_MACHINE": the root in the file's key
// headers and the file's base name.
std::string_view rootName(Hive hive);

struct HiveLocations {
  std::string currentUser;   // path of the current user's hive file
  std::string localMachine;  // path of the machine-wide hive file

  // Both hives in one folder, as HKEY_CURRENT_USER.reg and HKEY_LOCAL_MACHINE.reg.
  static HiveLocations inFolder(const std::string& folder);

  // LANGYU_REGISTRY_DIR when set; otherwise the user's hive in
  // ${XDG_CONFIG_HOME:-$HOME/.config}/langyu and the machine hive in
  // /etc/langyu, a folder only root may write. The one place that reads the
  // environment for the registry.
  static HiveLocations fromEnvironment();

  const std::string& pathOf(Hive hive) const;
};

}  // namespace langyu::registry
