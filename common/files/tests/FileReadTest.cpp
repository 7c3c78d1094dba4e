#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/FileAccess.h"
#include "testsupport/TempDir.h"

using langyu::files::ReadRefusal;
using langyu::files::readSettingsFile;
using langyu::testing::TempDir;

namespace {

// Settings paths that name something other than a settings file: each is
// refused at once (no hang on a pipe, no endless read of a device), with a
// reason that names the path, and left as it is.
TEST(FileRead, HostileShapesAreRefusedAtOnceAndNamed) {
  TempDir dir;
  const std::string fifo = dir.file("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const std::string folder = dir.file("folder.ini");
  std::filesystem::create_directory(folder);
  const std::string huge = dir.file("huge.ini");
  ASSERT_EQ(::truncate(dir.write("huge.ini", "").c_str(), 17 * 1024 * 1024), 0);  // sparse: no disk used
  std::filesystem::create_symlink("/dev/zero", dir.file("zero.ini"));
  std::filesystem::create_symlink("/dev/urandom", dir.file("random.ini"));
  std::filesystem::create_symlink(dir.file("nowhere/none.ini"), dir.file("dangling.ini"));
  std::filesystem::create_symlink(dir.file("loop.ini"), dir.file("loop.ini"));
  struct Case {
    std::string path;
    ReadRefusal refusal;
  } cases[] = {
      {fifo, ReadRefusal::NotRegularFile},
      {folder, ReadRefusal::NotRegularFile},
      {dir.file("zero.ini"), ReadRefusal::NotRegularFile},
      {dir.file("random.ini"), ReadRefusal::NotRegularFile},
      {huge, ReadRefusal::TooLarge},
      {dir.file("dangling.ini"), ReadRefusal::Missing},
      {dir.file("absent.ini"), ReadRefusal::Missing},
      {dir.file("loop.ini"), ReadRefusal::Unreadable},
  };
  for (const Case& c : cases) {
    const langyu::Outcome<std::string> read = readSettingsFile(c.path);
    ASSERT_FALSE(read.ok()) << c.path;
    EXPECT_EQ(read.failure().kind<ReadRefusal>(), c.refusal) << c.path;
    EXPECT_NE(read.failure().reason().find(c.path), std::string::npos) << read.failure().reason();
  }
  struct stat st {};
  ASSERT_EQ(::stat(huge.c_str(), &st), 0);
  EXPECT_EQ(st.st_size, 17 * 1024 * 1024);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

TEST(FileRead, ReadsRegularFilesWholeUpToTheLimit) {
  TempDir dir;
  const std::string bytes("[s]\r\nk=\0v\rw\n", 13);
  EXPECT_EQ(readSettingsFile(dir.write("a.ini", bytes)).value(), bytes);
  EXPECT_EQ(readSettingsFile(dir.write("empty.ini", "")).value(), "");
  EXPECT_EQ(readSettingsFile(dir.write("ten.ini", "0123456789"), 10).value(), "0123456789");
  EXPECT_EQ(readSettingsFile(dir.file("ten.ini"), 9).failure().kind<ReadRefusal>(), ReadRefusal::TooLarge);
  std::filesystem::create_symlink(dir.file("a.ini"), dir.file("link.ini"));
  EXPECT_EQ(readSettingsFile(dir.file("link.ini")).value(), bytes);
}

TEST(FileRead, ARefusedFileIsReportedOnStandardErrorOnceAndAMissingOneNever) {
  TempDir dir;
  const std::string folder = dir.file("save.ini");
  std::filesystem::create_directory(folder);
  ::testing::internal::CaptureStderr();
  for (int i = 0; i < 3; ++i) {
    (void)readSettingsFile(folder);
    (void)readSettingsFile(dir.file("missing.ini"));
  }
  const std::string told = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find(folder + " is a folder"), std::string::npos) << told;
  EXPECT_EQ(told.find(folder), told.rfind(folder)) << told;
  EXPECT_EQ(told.find("missing.ini"), std::string::npos) << told;
}

}  // namespace
