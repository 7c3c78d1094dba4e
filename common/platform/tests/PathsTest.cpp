/*
 * Checks how the program finds its folders: its own, the one standing in for the Windows folder,
 * and the one its settings are written to. The settings tests build a small installed folder, make
 * it read-only where needed, and call dataFolder, which either returns that folder or fills a
 * per-user one. They then look at the files on disk, after one start, after a second start and
 * after eight at once. Tests of the default locations change XDG_DATA_HOME for the whole process
 * and put it back at the end.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <latch>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "files/FileAccess.h"
#include "platform/Paths.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;

TEST(Paths, ProgramFolderHoldsTheRunningProgram) {
  EXPECT_EQ(programFolder(), std::filesystem::path(testing::selfExecutable()).parent_path().string());
}

// A folder given by the switch comes back without its trailing slash. With no switch, the folder
// is langyu/system below XDG_DATA_HOME, and asking for it creates it.
TEST(Paths, WindowsFolderIsTheSwitchOrAPerUserFolderMadeOnDemand) {
  TempDir dir;
  TestSwitches switches;
  switches.systemDir = dir.file("windows/");
  EXPECT_EQ(windowsFolder(switches), dir.file("windows"));

  const char* saved = std::getenv("XDG_DATA_HOME");
  // Copied because setenv may invalidate the text getenv pointed to. Afterwards saved is only
  // tested for null, which tells a variable that was unset from one that was empty.
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(windowsFolder(TestSwitches{}), dir.file("data/langyu/system"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/langyu/system")));
  if (saved) ::setenv("XDG_DATA_HOME", restore.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

// An installed program folder: the delivered settings, read-only like a
// package's files, and a weather page from an earlier version.
struct InstalledFolder {
  // Has to stay the first member: the two paths below are built from it, and members are
  // initialised in the order they are declared.
  TempDir dir;
  std::string program = dir.file("program");
  std::string perUser = dir.file("home/langyu/settings");

  InstalledFolder() {
    std::filesystem::create_directories(program + "/data");
    dir.write("program/save.ini", "[Settings]\r\ntray=1\r\n");
    dir.write("program/data/weather.htm", "<p>晴</p>");
    dir.write("program/Clock", "not a setting");
    ::chmod((program + "/save.ini").c_str(), 0444);
  }
  // Mode 0555 still allows listing and entering the folders but not creating files in them. Tests
  // that add files of their own must do so before calling this.
  void makeReadOnly() const {
    ::chmod((program + "/data").c_str(), 0555);
    ::chmod(program.c_str(), 0555);
  }
};

// True only if the whole replacement succeeded. A test also uses it to check that a file with mode
// 0444 is refused.
bool written(const std::string& path, const std::string& text) {
  return files::replaceFileAtomically(path, text).ok();
}

// Permission bits only, with the file type masked off. If stat fails, the zeroed struct gives 0,
// which does not match the 0444 expected.
mode_t modeOf(const std::string& path) {
  struct stat st {};
  ::stat(path.c_str(), &st);
  return st.st_mode & 0777;
}

TEST(DataFolder, IsTheProgramFolderOnlyWhereThatMayBeWritten) {
  struct Case {
    const char* name;
    bool readOnly;
    bool belowUsr;
    bool perUser;
  };
  for (const Case& c : {Case{"writable folder", false, false, false}, Case{"read-only folder", true, false, true},
                        Case{"folder below /usr", false, true, true}}) {
    SCOPED_TRACE(c.name);
    InstalledFolder f;
    if (c.readOnly) f.makeReadOnly();
    // The path below /usr does not exist, so nothing on the machine is touched, and the per-user
    // folder is expected for it.
    const std::string program = c.belowUsr ? "/usr/lib/langyu-test-absent" : f.program;
    // The slash added here must be gone from the result, which is compared with the plain path.
    const std::string chosen = dataFolder(program, f.perUser + "/");
    EXPECT_EQ(chosen, c.perUser ? f.perUser : f.program);
    // The per-user folder may appear only when it is chosen; a writable program folder must leave
    // no trace in the user's home.
    EXPECT_EQ(std::filesystem::exists(f.perUser), c.perUser);
  }
}

TEST(DataFolder, PerUserFolderGetsAWritableCopyOfEachWrittenFileAndNothingElse) {
  InstalledFolder f;
  f.makeReadOnly();
  ASSERT_EQ(dataFolder(f.program, f.perUser), f.perUser);
  EXPECT_EQ(TempDir::read(f.perUser + "/save.ini"), "[Settings]\r\ntray=1\r\n");
  EXPECT_EQ(TempDir::read(f.perUser + "/data/weather.htm"), "<p>晴</p>");
  EXPECT_FALSE(files::pathExists(f.perUser + "/Clock"));
  EXPECT_FALSE(files::pathExists(f.perUser + "/syllabus.ini"));  // not delivered: made when first written
  // The delivered save.ini has mode 0444. This write succeeds only if the copy did not take over
  // that mode.
  EXPECT_TRUE(written(f.perUser + "/save.ini", "[Settings]\r\ntray=0\r\n"));
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(f.perUser)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"data", "save.ini"}));  // no temporary file left over
}

TEST(DataFolder, LaterStartsKeepTheUsersFilesEvenReadOnlyOnesAndAddMissingOnes) {
  InstalledFolder f;
  f.makeReadOnly();
  dataFolder(f.program, f.perUser);
  ASSERT_TRUE(written(f.perUser + "/save.ini", "[Settings]\r\ntray=0\r\n"));
  ::chmod((f.perUser + "/save.ini").c_str(), 0444);  // the user protects the settings
  // Stands for a file the user's folder lacks. The next start must bring back this one without
  // touching the changed save.ini beside it.
  std::filesystem::remove(f.perUser + "/data/weather.htm");

  EXPECT_EQ(dataFolder(f.program, f.perUser), f.perUser);
  EXPECT_EQ(TempDir::read(f.perUser + "/save.ini"), "[Settings]\r\ntray=0\r\n");
  EXPECT_EQ(modeOf(f.perUser + "/save.ini"), 0444u);
  EXPECT_FALSE(written(f.perUser + "/save.ini", "[Settings]\r\ntray=1\r\n"));  // still refused
  EXPECT_EQ(TempDir::read(f.perUser + "/data/weather.htm"), "<p>晴</p>");
}

TEST(DataFolder, ProgramsStartingAtOnceAgreeOnOneWholeCopy) {
  InstalledFolder f;
  const std::string big(1 << 20, 'x');  // large enough that copies overlap in time
  f.dir.write("program/scr.ini", big);
  f.makeReadOnly();
  constexpr int kPrograms = 8;
  std::latch start(kPrograms);
  // Sized before the threads start, so each one writes to its own element and no lock is needed.
  std::vector<std::string> chosen(kPrograms);
  std::vector<std::thread> programs;
  for (int i = 0; i < kPrograms; ++i) {
    programs.emplace_back([&, i] {
      // Holds each thread until all eight have arrived, so that the calls to dataFolder begin
      // together and compete for the same folder.
      start.arrive_and_wait();
      chosen[i] = dataFolder(f.program, f.perUser);
      // Each program reads what it was given at once: never a partial file.
      if (TempDir::read(f.perUser + "/scr.ini") != big) chosen[i] = "partial copy";
    });
  }
  for (std::thread& t : programs) t.join();
  for (const std::string& folder : chosen) EXPECT_EQ(folder, f.perUser);
  std::size_t entries = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(f.perUser)) ++entries;
  EXPECT_EQ(entries, 3u);  // save.ini, scr.ini, data: no temporary file left over
}

TEST(DataFolder, FromTheEnvironmentLivesUnderTheUsersDataHome) {
  InstalledFolder f;
  f.makeReadOnly();
  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", f.dir.file("xdg").c_str(), 1);
  // This overload takes only the program folder and finds the per-user one itself, at
  // langyu/settings below XDG_DATA_HOME. EXPECT checks do not leave the test when they fail, so
  // the variable is still restored below.
  EXPECT_EQ(dataFolder(QString::fromStdString(f.program)), QString::fromStdString(f.dir.file("xdg/langyu/settings")));
  EXPECT_TRUE(files::pathExists(f.dir.file("xdg/langyu/settings/save.ini")));
  if (saved) ::setenv("XDG_DATA_HOME", restore.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace langyu::platform
