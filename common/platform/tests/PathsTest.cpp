#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ChildProcess.h"
#include "platform/Paths.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;

TEST(Paths, ProgramFolderHoldsTheRunningProgram) {
  EXPECT_EQ(programFolder(), std::filesystem::path(testing::selfExecutable()).parent_path().string());
}

TEST(Paths, WindowsFolderIsTheSwitchOrAPerUserFolderMadeOnDemand) {
  TempDir dir;
  TestSwitches switches;
  switches.systemDir = dir.file("windows/");
  EXPECT_EQ(windowsFolder(switches), dir.file("windows"));

  const char* saved = std::getenv("XDG_DATA_HOME");
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_DATA_HOME", dir.file("data").c_str(), 1);
  EXPECT_EQ(windowsFolder(TestSwitches{}), dir.file("data/langyu/system"));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("data/langyu/system")));
  if (saved) ::setenv("XDG_DATA_HOME", restore.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace langyu::platform
