/*
 * Exercises SessionAutostart, which handles a Run value in the registry together with a desktop
 * entry in the autostart folder, and two helpers for such entries, execArgument and
 * autostartFolder. The service tests build a Fixture, so that hives and entries live in a
 * temporary folder instead of the user's own. They enable or disable through the service, then
 * read the value back through a registry key of their own and look for the entry on disk. An
 * outcome has two separate results, registryValue and entry, because one half may fail while the
 * other succeeds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "platform/launch/Autostart.h"
#include "platform/launch/DesktopEntry.h"
#include "registry/RegistryKey.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using registry::Hive;

const RunValue kClockRun{Hive::LocalMachine, "software\\microsoft\\windows\\currentVersion\\Run", ""};
const RunValue kTocsinRun{Hive::LocalMachine, "\\software\\microsoft\\windows\\currentversion\\run", "Dizir2"};

// Opens the key only if it exists, so that looking never creates it. A missing key gives nothing,
// which stays distinct from a value that is present but empty.
std::optional<std::string> readRunValue(const registry::HiveLocations& hives, const RunValue& value) {
  registry::RegistryKey key(hives);
  if (!key.open(value.hive, value.keyPath, registry::OpenMode::OpenExisting, registry::Access::Read)) return {};
  return key.readString(value.valueName);
}

// Members are initialised in the order they are declared: the paths come from dir, and service
// takes both of them, so it stays last. The autostart folder is deliberately not created here;
// enable has to make it, and the refusal test checks that it is still absent.
struct Fixture {
  TempDir dir;
  registry::HiveLocations hives = registry::HiveLocations::inFolder(dir.file("registry"));
  std::string autostart = dir.file("config/autostart");
  SessionAutostart service{hives, autostart};
  Fixture() { std::filesystem::create_directories(dir.file("registry")); }
};

TEST(SessionAutostart, EnableWritesTheRunValueAndAnEntryThatStartsTheProgram) {
  Fixture f;
  const AutostartOutcome outcome =
      f.service.enable(kClockRun, "/opt/朗屿 时钟\\Clock.exe", {"langyu-clock", "朗屿时钟", "/opt/朗屿 时钟/Clock"});
  EXPECT_TRUE(outcome.registryValue) << outcome.registryValue.failure().reason();
  EXPECT_TRUE(outcome.entry) << outcome.entry.failure().reason();
  EXPECT_EQ(readRunValue(f.hives, kClockRun), "/opt/朗屿 时钟\\Clock.exe");
  EXPECT_EQ(TempDir::read(f.autostart + "/langyu-clock.desktop"),
            "[Desktop Entry]\n"
            "Type=Application\n"
            "Name=朗屿时钟\n"
            "Exec=\"/opt/朗屿 时钟/Clock\"\n"
            "Terminal=false\n"
            "X-GNOME-Autostart-enabled=true\n");
}

TEST(SessionAutostart, DisableEmptiesOrDeletesTheValueAndRemovesTheEntry) {
  Fixture f;
  // Both rounds use the same entry name, so the second enable also shows that an entry can come
  // back after being removed.
  for (const auto& [value, removal] : {std::pair{kClockRun, RunValueRemoval::WriteEmpty},
                                       std::pair{kTocsinRun, RunValueRemoval::Delete}}) {
    ASSERT_TRUE(f.service.enable(value, "/opt/x/Tocsin", {"langyu-tocsin", "Tocsin", "/opt/x/Tocsin"}).entry);
    const AutostartOutcome outcome = f.service.disable(value, removal, "langyu-tocsin");
    EXPECT_TRUE(outcome.registryValue && outcome.entry);
    EXPECT_FALSE(std::filesystem::exists(f.autostart + "/langyu-tocsin.desktop"));
    EXPECT_EQ(readRunValue(f.hives, value), removal == RunValueRemoval::WriteEmpty ? std::optional<std::string>("")
                                                                                   : std::nullopt);
  }
  // Both values live in one key, whatever the spelling of its path.
  EXPECT_TRUE(f.service.disable(kTocsinRun, RunValueRemoval::Delete, "never-enabled").entry);
}

TEST(SessionAutostart, NoRightToWriteMachineWideStillWritesTheEntry) {
  Fixture f;
  ::chmod(f.dir.file("registry").c_str(), 0555);
  // The registry folder has just lost its write bits, so the registry half has to fail with a
  // reason while the entry half still goes through.
  const AutostartOutcome outcome = f.service.enable(kTocsinRun, "/opt/x/Tocsin", {"langyu-tocsin", "Tocsin", "/opt/x/Tocsin"});
  ASSERT_FALSE(outcome.registryValue);
  EXPECT_FALSE(outcome.registryValue.failure().reason().empty());
  EXPECT_TRUE(outcome.entry);
  EXPECT_TRUE(std::filesystem::exists(f.autostart + "/langyu-tocsin.desktop"));
}

TEST(SessionAutostart, EntryNamesThatAreNoPlainFileNameAreRefused) {
  Fixture f;
  for (const char* name : {"", "../evil", ".hidden", "a/b", "with blank"}) {
    EXPECT_FALSE(f.service.enable(kClockRun, "x", {name, "x", "/bin/true"}).entry) << name;
  }
  // After five refusals not even the folder exists: the name is checked before anything is
  // created.
  EXPECT_FALSE(std::filesystem::exists(f.autostart));
}

TEST(DesktopEntry, ExecArgumentIsQuotedAndEscapedAsTheDesktopEntryFormatSays) {
  // Escaping happens in two layers. One backslash in a path becomes two inside the quoted
  // argument, and each of those is doubled again for the entry's string value, which makes four. A
  // percent sign is doubled without needing quotes, and a line break gives no result.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"/opt/langyu/Clock", "/opt/langyu/Clock"},
      {"/opt/my clock/Clock", R"("/opt/my clock/Clock")"},
      {"/opt/a\"b", R"("/opt/a\\"b")"},
      {"/opt/$HOME`x`", R"("/opt/\\$HOME\\`x\\`")"},
      {"/opt/back\\slash", R"("/opt/back\\\\slash")"},
      {"/opt/100%", "/opt/100%%"},
      {"/opt/semi;colon", R"("/opt/semi;colon")"},
      {"/opt/new\nline", std::nullopt},
  };
  for (const auto& [argument, exec] : cases) EXPECT_EQ(execArgument(argument), exec) << argument;
}

TEST(DesktopEntry, AutostartFolderFollowsXdgConfigHome) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copied before setenv, which may invalidate the text getenv pointed to; after that, saved only
  // tells whether the variable was set.
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/cfg", 1);
  EXPECT_EQ(autostartFolder(), "/tmp/cfg/autostart");
  ::setenv("XDG_CONFIG_HOME", "relative", 1);  // invalid: ignored
  EXPECT_NE(autostartFolder(), "relative/autostart");
  if (saved) ::setenv("XDG_CONFIG_HOME", restore.c_str(), 1); else ::unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace langyu::platform
