/*
 * Checks what readSettingsFile returns, refuses and reports for the kinds of thing a settings path
 * can name. Refusals are compared by their ReadRefusal kind, and for the hostile shapes also by
 * the path in the reason. The last test captures standard error, since what is printed there is
 * not part of the outcome.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "files/FileAccess.h"
#include "testsupport/HostileFiles.h"
#include "testsupport/TempDir.h"

using langyu::files::ReadRefusal;
using langyu::files::readSettingsFile;
using langyu::testing::HostileShape;
using langyu::testing::hostileShapes;
using langyu::testing::snapshot;
using langyu::testing::TempDir;

namespace {

// Settings paths that name something other than a settings file: each is
// refused at once (no hang on a pipe, no endless read of a device), with a
// reason that names the path, and left as it is; junk in a regular file is
// read as it stands.
TEST(FileRead, HostileShapesAreRefusedAtOnceAndLeftAsTheyAre) {
  for (const HostileShape& shape : hostileShapes()) {
    SCOPED_TRACE(shape.name);
    TempDir dir;
    const std::string path = dir.file("save.ini");
    shape.make(path, "[Settings]\r\ntray=1\r\n");
    // Taken after the shape is made and compared after the read, so that any change the snapshot
    // records is put down to the read.
    const std::string before = snapshot(path);
    const langyu::Outcome<std::string> read = readSettingsFile(path);
    if (shape.read == HostileShape::Read::AsJunk) {
      EXPECT_EQ(read.value(), TempDir::read(path));
    } else {
      ASSERT_FALSE(read.ok());
      // The oversized shape is recognised by its name alone: if that text changes in the list of
      // shapes, this expects NotRegularFile instead of TooLarge.
      const ReadRefusal expected = shape.read == HostileShape::Read::AsMissing ? ReadRefusal::Missing
                                   : std::string_view(shape.name) == "17 MB file" ? ReadRefusal::TooLarge
                                                                                   : ReadRefusal::NotRegularFile;
      EXPECT_EQ(read.failure().kind<ReadRefusal>(), expected);
      EXPECT_NE(read.failure().reason().find(path), std::string::npos) << read.failure().reason();
    }
    EXPECT_EQ(snapshot(path), before);
  }
}

TEST(FileRead, ReadsRegularFilesWholeUpToTheLimit) {
  TempDir dir;
  // The explicit length carries the string past the NUL after "k=", where a plain C string would
  // end; 13 also takes in the literal's closing NUL.
  const std::string bytes("[s]\r\nk=\0v\rw\n", 13);
  EXPECT_EQ(readSettingsFile(dir.write("a.ini", bytes)).value(), bytes);
  EXPECT_EQ(readSettingsFile(dir.write("empty.ini", "")).value(), "");
  // The limit is inclusive: ten bytes pass with a limit of 10 and are TooLarge with 9.
  EXPECT_EQ(readSettingsFile(dir.write("ten.ini", "0123456789"), 10).value(), "0123456789");
  EXPECT_EQ(readSettingsFile(dir.file("ten.ini"), 9).failure().kind<ReadRefusal>(), ReadRefusal::TooLarge);
  std::filesystem::create_symlink(dir.file("a.ini"), dir.file("link.ini"));
  EXPECT_EQ(readSettingsFile(dir.file("link.ini")).value(), bytes);
  // A link to itself exists but can never be resolved, so it counts as Unreadable and not as
  // Missing.
  std::filesystem::create_symlink(dir.file("loop.ini"), dir.file("loop.ini"));
  EXPECT_EQ(readSettingsFile(dir.file("loop.ini")).failure().kind<ReadRefusal>(), ReadRefusal::Unreadable);
  EXPECT_EQ(readSettingsFile(dir.file("absent.ini")).failure().kind<ReadRefusal>(), ReadRefusal::Missing);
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
  // The first and last occurrence coincide only if the path was printed once over all three
  // rounds.
  EXPECT_EQ(told.find(folder), told.rfind(folder)) << told;
  EXPECT_EQ(told.find("missing.ini"), std::string::npos) << told;
}

}  // namespace
