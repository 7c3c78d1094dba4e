/*
 * Gives a test its own directory, with one hive file each for the user and the machine, and builds
 * stores on it. Tests can prepare or inspect the same files from outside the store, as raw UTF-8
 * text or through registry keys.
 */
#pragma once
// An alarm store on hive files and an autostart folder of its own.

#include <QDateTime>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "core/AlarmStore.h"
#include "core/tests/QtPrinters.h"
#include "registry/RegistryKey.h"
#include "testsupport/TempDir.h"
#include "text/Cp936.h"

namespace langyu::tocsin::testing {

class StoreFixture {
 public:
  static constexpr const char* kProgram = "/opt/朗屿时钟/Tocsin";

  // Creates only the folders that hold the hive files; the hives themselves and the autostart
  // folder are not made here.
  StoreFixture() {
    std::filesystem::create_directories(dir.file("user"));
    std::filesystem::create_directories(dir.file("machine"));
  }

  AlarmStore makeStore() const { return AlarmStore(hives, autostartFolder, kProgram); }

  // The user's hive file, in UTF-8.
  std::string userHive() const { return text::cp936ToUtf8(langyu::testing::TempDir::read(hives.currentUser)); }
  void writeUserHive(const std::string& utf8) const {
    dir.write("user/HKEY_CURRENT_USER.reg", text::utf8ToCp936(utf8));
  }

  // Opening creates a missing key, so even a look through this can change the hive. A failed open
  // is recorded as a test failure, but the key is still returned.
  registry::RegistryKey key(registry::Hive hive, const char* path) const {
    registry::RegistryKey k(hives);
    EXPECT_TRUE(k.open(hive, path, registry::OpenMode::CreateIfMissing, registry::Access::ReadWrite)) << path;
    return k;
  }
  registry::RegistryKey alarmKey() const { return key(registry::Hive::CurrentUser, AlarmStore::kKeyPath); }

  // Opens read-only and only an existing key, so that checking for the value does not create its
  // key; a missing key gives nullopt.
  std::optional<std::string> runValue() const {
    registry::RegistryKey k(hives);
    if (!k.open(registry::Hive::LocalMachine, AlarmStore::kRunValue.keyPath, registry::OpenMode::OpenExisting,
                registry::Access::Read)) {
      return std::nullopt;
    }
    return k.readString(AlarmStore::kRunValue.valueName);
  }
  std::string autostartEntry() const {
    return autostartFolder + "/" + AlarmStore::kAutostartEntry + ".desktop";
  }

  // Must stay declared before the two members below: members are initialised in declaration order,
  // and both call dir.file.
  langyu::testing::TempDir dir;
  registry::HiveLocations hives{dir.file("user/HKEY_CURRENT_USER.reg"), dir.file("machine/HKEY_LOCAL_MACHINE.reg")};
  std::string autostartFolder = dir.file("autostart");
};

inline QDateTime at(int year, int month, int day, int hour, int minute, int second = 0) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::LocalTime);
}

}  // namespace langyu::tocsin::testing
