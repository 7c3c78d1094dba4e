#pragma once
// "系统信息(&S)..." of the About box: where the system information tool is
// found, and starting it.
//
// In order:
// 1. the machine-wide registry value "PATH" of
//    SOFTWARE\Microsoft\Shared Tools\MSINFO: that program is started;
// 2. the machine-wide value "MSINFO" of SOFTWARE\Microsoft\Shared Tools
//    Location, when the folder it names holds MSINFO32.EXE: that file is
//    started;
// 3. on this system, the launch table's entry for "msinfo32.exe" (launch.ini
//    names the installed system information tools, first found first).
// When the first two name nothing and the launch table starts nothing, or a
// program the registry names cannot be started, the caller shows
// "此时系统信息不可用".

#include <optional>
#include <string>
#include <string_view>

#include "registry/HiveLocations.h"

namespace langyu::platform {
class Launcher;
class LaunchTableRunner;
}  // namespace langyu::platform

namespace langyu::clock {

inline constexpr std::string_view kSystemInformationCommand = "msinfo32.exe";
inline constexpr const char* kSystemInformationUnavailable = "此时系统信息不可用";

// A registry string read into a buffer of 1024 bytes (code page 936 text and
// its final zero): a value that is missing, is no string or does not fit
// counts as not found.
std::optional<std::string> readRegistryString(const registry::HiveLocations& hives, registry::Hive hive,
                                              std::string_view keyPath, std::string_view valueName);

// Starts the system information tool; false when none could be started.
bool startSystemInformation(const registry::HiveLocations& hives, platform::Launcher& launcher,
                            platform::LaunchTableRunner& launches);

}  // namespace langyu::clock
