/*
 * Switches a program's start with the session on or off in two places, a registry value and a
 * .desktop file. enable() and disable() both do the registry half first, note its failure and
 * carry on, so the entry is handled whatever became of the registry. Each half reports in its own
 * field of the outcome, which keeps its default when nothing failed.
 */
#include "platform/launch/Autostart.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "files/FileAccess.h"
#include "platform/launch/DesktopEntry.h"
#include "registry/RegistryKey.h"

namespace langyu::platform {
namespace {

// The name becomes part of a path that gets written or unlinked. Without '/' and without a leading
// dot it cannot leave the folder: "clock.v2" passes, "../clock" does not.
bool isValidEntryName(std::string_view name) {
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

std::string registryPlace(const RunValue& value) {
  const std::string root(registry::rootName(value.hive));
  return root + "\\" + value.keyPath + (value.valueName.empty() ? " (默认值)" : "\\" + value.valueName);
}

}  // namespace

SessionAutostart::SessionAutostart()
    : SessionAutostart(registry::HiveLocations::fromEnvironment(), platform::autostartFolder()) {}

SessionAutostart::SessionAutostart(registry::HiveLocations hives, std::string autostartFolder)
    : hives_(std::move(hives)), autostartFolder_(std::move(autostartFolder)) {}

std::string SessionAutostart::entryPath(std::string_view entryName) const {
  return autostartFolder_ + "/" + std::string(entryName) + ".desktop";
}

AutostartOutcome SessionAutostart::enable(const RunValue& value, std::string_view registryText,
                                          const AutostartProgram& program) {
  AutostartOutcome outcome;
  registry::RegistryKey key(hives_);
  // The write is tried only on an opened key; a failure of either step gives the same message.
  if (!key.open(value.hive, value.keyPath, registry::OpenMode::CreateIfMissing, registry::Access::ReadWrite) ||
      !key.writeString(value.valueName, registryText)) {
    outcome.registryValue = Failure("无法写入注册表：" + registryPlace(value));
  }
  key.close();

  if (!isValidEntryName(program.entryName)) {
    outcome.entry = Failure("自启动项名称无效：" + program.entryName);
    return outcome;
  }
  const std::optional<std::string> entry = autostartEntry(program.displayName, program.executable);
  if (!entry) {
    outcome.entry = Failure("程序路径无法写入自启动项：" + program.executable);
    return outcome;
  }
  // ec keeps create_directories from throwing; what gets reported is the result of the write that
  // follows.
  std::error_code ec;
  std::filesystem::create_directories(autostartFolder_, ec);
  if (const Outcome<void> written = files::replaceFileAtomically(entryPath(program.entryName), *entry); !written) {
    outcome.entry = written.failure().prefixed("无法写入自启动项：");
  }
  return outcome;
}

AutostartOutcome SessionAutostart::disable(const RunValue& value, RunValueRemoval removal,
                                           std::string_view entryName) {
  AutostartOutcome outcome;
  registry::RegistryKey key(hives_);
  bool cleared = false;
  // A missing key is created even here, so that WriteEmpty has somewhere to put its empty string.
  if (key.open(value.hive, value.keyPath, registry::OpenMode::CreateIfMissing, registry::Access::ReadWrite)) {
    if (removal == RunValueRemoval::WriteEmpty) {
      cleared = key.writeString(value.valueName, "").ok();
    } else {
      key.deleteValue(value.valueName);  // a value that was not there is as good as deleted
      // Success is read from the value's absence, so a delete that left it in place is reported.
      cleared = !key.valueExists(value.valueName);
    }
  }
  if (!cleared) outcome.registryValue = Failure("无法写入注册表：" + registryPlace(value));
  key.close();

  if (!isValidEntryName(entryName)) {
    outcome.entry = Failure("自启动项名称无效：" + std::string(entryName));
    return outcome;
  }
  const std::string path = entryPath(entryName);
  // ENOENT counts as success: disabling twice, or without ever having enabled, is no error.
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
    outcome.entry = Failure("无法删除自启动项：" + path + "（" + std::strerror(errno) + "）");
  }
  return outcome;
}

}  // namespace langyu::platform
