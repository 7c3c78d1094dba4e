/*
 * Looks for the system information tool in two registry places and then in the launch table, and
 * starts the first one found. A missing value moves the search on, but once a program is found the
 * result of starting it is final.
 */
#include "utilities/SystemInformation.h"

#include <filesystem>

#include "platform/launch/LaunchTableRunner.h"
#include "platform/launch/Launcher.h"
#include "registry/RegistryKey.h"
#include "text/Cp936.h"

namespace langyu::clock {

namespace {
constexpr std::size_t kValueBufferBytes = 1024;
}  // namespace

std::optional<std::string> readRegistryString(const registry::HiveLocations& hives, registry::Hive hive,
                                              std::string_view keyPath, std::string_view valueName) {
  registry::RegistryKey key(hives);
  if (!key.open(hive, keyPath, registry::OpenMode::OpenExisting, registry::Access::Read)) return std::nullopt;
  std::optional<std::string> value = key.readString(valueName);
  key.close();
  // The size is measured in code page 936, though the returned text is UTF-8. With the final zero
  // added, 1023 bytes still fit and 1024 do not.
  if (value && text::utf8ToCp936(*value).size() + 1 > kValueBufferBytes) return std::nullopt;
  return value;
}

bool startSystemInformation(const registry::HiveLocations& hives, platform::Launcher& launcher,
                            platform::LaunchTableRunner& launches) {
  using registry::Hive;
  if (const auto path = readRegistryString(hives, Hive::LocalMachine, "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO",
                                           "PATH")) {
    // A failed start returns false here without trying the later places.
    return launcher.start({*path}, platform::WindowState::Normal).ok();
  }
  if (const auto folder = readRegistryString(hives, Hive::LocalMachine,
                                             "SOFTWARE\\Microsoft\\Shared Tools Location", "MSINFO")) {
    const std::string tool = (std::filesystem::path(*folder) / "MSINFO32.EXE").string();
    std::error_code ignored;
    // The error_code overload makes an unreachable folder count as no file instead of throwing.
    if (std::filesystem::is_regular_file(tool, ignored)) {
      return launcher.start({tool}, platform::WindowState::Normal).ok();
    }
  }
  return launches.run(kSystemInformationCommand, platform::WindowState::Normal).ok();
}

}  // namespace langyu::clock
