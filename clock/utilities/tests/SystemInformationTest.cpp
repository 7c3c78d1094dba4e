/*
 * Checks which tool the system information lookup starts and what it returns when none starts. The
 * lookup tests work on a registry kept in a temporary folder, call press(), then compare the
 * returned bool and the journal of start requests. The lookup goes from the tool the first key
 * names, to MSINFO32.EXE in the folder the second key names, to the launch table. The last test
 * calls readRegistryString directly, which gives a string or nullopt.
 */
#include <gtest/gtest.h>

#include "platform/launch/DesktopCommands.h"
#include "platform/launch/LaunchTable.h"
#include "platform/launch/LaunchTableRunner.h"
#include "registry/RegistryKey.h"
#include "testsupport/LogindFakes.h"
#include "testsupport/TempDir.h"
#include "utilities/SystemInformation.h"

using namespace langyu;
using langyu::testing::Journal;
using langyu::testing::JournalLauncher;
using langyu::testing::TempDir;

namespace {

// The PATH value here names the tool itself, while MSINFO under the next key names just a folder
// to look in.
constexpr const char* kToolKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr const char* kLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";

// A machine with its own registry, a launch table whose system information
// entry names `tableProgram`, and a launcher that only writes down what it
// is asked to start.
class SystemInformationLookup : public ::testing::Test {
 protected:
  void setMachineString(const char* key, const char* name, const std::string& value) {
    registry::RegistryKey k(hives);
    ASSERT_TRUE(k.open(registry::Hive::LocalMachine, key, registry::OpenMode::CreateIfMissing,
                       registry::Access::ReadWrite));
    ASSERT_TRUE(k.writeString(name, value));
  }

  // One launcher serves the lookup, the desktop commands and the table runner, so a start request
  // lands in the same journal whichever route it came by. The journal is not emptied here.
  bool press(const std::string& tableProgram = "langyu-no-such-system-tool", bool launcherStarts = true) {
    JournalLauncher launcher(journal, launcherStarts);
    platform::LinuxDesktopCommands desktop(launcher);
    platform::LaunchTableRunner runner(
        platform::LaunchTable::parse("[msinfo32.exe]\nrun = " + tableProgram + "\n"), {"/program", "/windows"},
        launcher, desktop);
    return clock::startSystemInformation(hives, launcher, runner);
  }

  TempDir dir;
  // Members are initialised in declaration order, so dir must stay above hives.
  registry::HiveLocations hives = registry::HiveLocations::inFolder(dir.path().string());
  Journal journal;
};

TEST_F(SystemInformationLookup, StartsTheToolTheFirstKeyNames) {
  setMachineString(kToolKey, "PATH", "/opt/tools/msinfo32");
  setMachineString(kLocationKey, "MSINFO", dir.path().string());
  dir.write("MSINFO32.EXE", "");
  EXPECT_TRUE(press());
  EXPECT_EQ(journal, Journal{"start /opt/tools/msinfo32"});
}

// A tool named by the first key settles the matter even when it fails to start: the second key's
// folder and the table's program are both at hand here, yet the journal holds a single request.
TEST_F(SystemInformationLookup, AToolTheFirstKeyNamesThatCannotStartEndsInTheMessage) {
  setMachineString(kToolKey, "PATH", "/opt/tools/msinfo32");
  setMachineString(kLocationKey, "MSINFO", dir.path().string());
  dir.write("MSINFO32.EXE", "");
  EXPECT_FALSE(press("true", /*launcherStarts=*/false));
  EXPECT_EQ(journal, Journal{"start /opt/tools/msinfo32"});
}

TEST_F(SystemInformationLookup, WithoutTheFirstKeyStartsMsinfo32FromTheFolderTheSecondNames) {
  setMachineString(kLocationKey, "MSINFO", dir.path().string());
  const std::string tool = dir.write("MSINFO32.EXE", "");
  EXPECT_TRUE(press());
  EXPECT_EQ(journal, Journal{"start " + tool});
}

TEST_F(SystemInformationLookup, FallsBackToTheLaunchTableWhenTheRegistryNamesNoTool) {
  struct Case {
    const char* what;
    std::function<void()> setUp;
  };
  // The last path has 1 + 1023 = 1024 bytes, one more than the 1023 that still fit.
  const Case cases[] = {
      {"neither key", [] {}},
      {"a folder without MSINFO32.EXE", [this] { setMachineString(kLocationKey, "MSINFO", dir.path().string()); }},
      {"a tool path too long for the 1024-byte buffer",
       [this] { setMachineString(kToolKey, "PATH", "/" + std::string(1023, 'x')); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir machine;
    // The set-up functions write through the fixture's hives, so these must point at the new
    // machine before setUp runs. A journal entry left from the case before would break the
    // one-entry comparison.
    hives = registry::HiveLocations::inFolder(machine.path().string());
    journal.clear();
    c.setUp();
    EXPECT_TRUE(press("true"));  // installed everywhere
    EXPECT_EQ(journal, Journal{"start true"});
  }
}

TEST_F(SystemInformationLookup, NothingInstalledAnywhereEndsInTheMessage) {
  EXPECT_FALSE(press("langyu-no-such-system-tool", /*launcherStarts=*/false));
  EXPECT_EQ(journal, Journal{"start langyu-no-such-system-tool"});
}

TEST_F(SystemInformationLookup, RegistryReadFindsOnlyStringsThatFitTheBuffer) {
  setMachineString(kToolKey, "PATH", std::string(1023, 'a'));
  setMachineString(kToolKey, "Long", std::string(1024, 'a'));
  // The buffer counts code page 936 bytes: two for each of these characters.
  std::string wide;
  // 511 characters make 1022 bytes and fit; one more makes 1024 and does not. Counted in UTF-8, at
  // three bytes each, even the shorter text would take 1533 bytes.
  for (int i = 0; i < 511; ++i) wide += "字";
  setMachineString(kToolKey, "Wide", wide);
  setMachineString(kToolKey, "Wider", wide + "字");
  registry::RegistryKey k(hives);
  ASSERT_TRUE(k.open(registry::Hive::LocalMachine, kToolKey, registry::OpenMode::OpenExisting,
                     registry::Access::ReadWrite));
  ASSERT_TRUE(k.writeInteger("Number", 7));
  const auto read = [&](const char* name) {
    return clock::readRegistryString(hives, registry::Hive::LocalMachine, kToolKey, name);
  };
  EXPECT_EQ(read("PATH"), std::string(1023, 'a'));
  EXPECT_EQ(read("Long"), std::nullopt);
  EXPECT_EQ(read("Wide"), wide);
  EXPECT_EQ(read("Wider"), std::nullopt);
  EXPECT_EQ(read("Number"), std::nullopt);
  EXPECT_EQ(read("Missing"), std::nullopt);
  EXPECT_EQ(clock::readRegistryString(hives, registry::Hive::LocalMachine, "SOFTWARE\\Nowhere", "PATH"), std::nullopt);
}

}  // namespace
