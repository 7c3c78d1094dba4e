/*
 * Interrupts writers at varying moments and checks that the target is never torn and that
 * leftovers do not pile up. The two kill tests repeat one cycle: kill a writer, inspect the
 * folder, then let an undisturbed write finish and inspect again. At most one stray file is
 * allowed after the kill, and none after the finished write. The last test lays out leftovers by
 * hand, so that the rules on names, age and writer are tried without depending on timing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "files/FileAccess.h"
#include "files/Temporaries.h"
#include "testsupport/KilledWriter.h"
#include "testsupport/TempDir.h"

using langyu::files::replaceFileAtomically;
using langyu::files::replaceFileThrough;
using langyu::files::TemporaryRoute;
using langyu::testing::killWriterAfter;
using langyu::testing::strayFiles;
using langyu::testing::TempDir;

namespace {

class WriterKilled : public ::testing::TestWithParam<TemporaryRoute> {};

// A writer killed at random instants leaves the old or the new file. The only
// other file a kill may leave is the one temporary it was filling, and the
// next write (the program started again) removes it: nothing accumulates.
TEST_P(WriterKilled, LeavesAWholeFileAndNothingThatOutlivesTheNextWrite) {
  const TemporaryRoute route = GetParam();
  TempDir dir;
  const std::string path = dir.file("save.ini");
  // The two contents differ in both letter and length, so a truncated or mixed file equals neither
  // of them.
  const std::string small(3000, 's'), large(300000, 'L');
  // The file has to exist before the first kill, because each round demands whole contents and
  // does not accept a missing file.
  ASSERT_TRUE(replaceFileThrough(route, path, small));
  // A fixed seed repeats the same delays, from 100 to 8099 microseconds, on each run; where in its
  // work the writer is caught still varies.
  std::mt19937 random(4711);
  int killsLeavingATemporary = 0;
  for (int round = 0; round < 100; ++round) {
    ASSERT_TRUE(killWriterAfter(std::chrono::microseconds(100 + random() % 8000),
                                [&](int n) { (void)replaceFileThrough(route, path, n % 2 ? large : small); }));
    const std::string now = TempDir::read(path);
    ASSERT_TRUE(now == small || now == large) << "round " << round << ": torn file of " << now.size() << " bytes";
    const auto afterKill = strayFiles(dir.path(), {"save.ini"});
    // The message is built only when the assertion fails, so front() is not reached on an empty
    // list.
    ASSERT_LE(afterKill.size(), 1u) << "round " << round << ": " << afterKill.front();
    killsLeavingATemporary += static_cast<int>(afterKill.size());

    ASSERT_TRUE(replaceFileThrough(route, path, small));
    ASSERT_EQ(strayFiles(dir.path(), {"save.ini"}), std::vector<std::string>()) << "round " << round;
  }
  // Recorded and not asserted, since timing decides how many kills leave a temporary behind.
  RecordProperty("kills_leaving_a_temporary_until_the_next_write", killsLeavingATemporary);
}

INSTANTIATE_TEST_SUITE_P(Routes, WriterKilled, ::testing::Values(TemporaryRoute::Unnamed, TemporaryRoute::Named),
                         [](const auto& info) { return info.param == TemporaryRoute::Unnamed ? "Unnamed" : "Named"; });

// The same for a first copy made only when the file is missing: the file is
// absent or whole, and a kill leaves nothing that the next copy keeps.
TEST(CopyingWriterKilled, LeavesNoFileOrAWholeOneAndNothingThatOutlivesTheNextCopy) {
  TempDir dir;
  const std::string path = dir.file("save.ini");
  const std::string contents(300000, 'd');
  std::mt19937 random(815);
  for (int round = 0; round < 60; ++round) {
    // The writer removes the file before each copy; otherwise its later calls would find the name
    // taken and have nothing to write.
    ASSERT_TRUE(killWriterAfter(std::chrono::microseconds(100 + random() % 8000), [&](int) {
      ::unlink(path.c_str());
      (void)langyu::files::createFileUnlessPresent(path, contents);
    }));
    // A kill between the removal and the finished copy leaves no file, which is allowed; a file
    // that is present must be whole.
    if (std::filesystem::exists(path)) {
      ASSERT_EQ(TempDir::read(path), contents) << "round " << round;
    }
    ASSERT_LE(strayFiles(dir.path(), {"save.ini"}).size(), 1u) << "round " << round;

    ::unlink(path.c_str());
    // The name was freed just above, so this call must make a copy and not merely find one.
    ASSERT_TRUE(langyu::files::createFileUnlessPresent(path, contents));
    ASSERT_EQ(strayFiles(dir.path(), {"save.ini"}), std::vector<std::string>()) << "round " << round;
  }
}

// Returns the pid of a child that has ended. Waiting for it matters: until it is reaped, an ended
// child still occupies its pid and can look alive. The child leaves through _exit so that it does
// not run the test program's exit handlers.
pid_t endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

// Sets the access and modification times 120 seconds back, well past the one-minute limit for
// temporaries.
void makeOld(const std::string& path) {
  const timeval twoMinutesAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
  ::utimes(path.c_str(), twoMinutesAgo);
}

TEST(Temporaries, AWriteRemovesOnlyOurTemporariesWhoseWriterEndedOrThatAreOld) {
  TempDir dir;
  const std::string target = dir.write("save.ini", "old");
  const std::string ended = std::to_string(endedProcess());
  const std::string self = std::to_string(::getpid());
  // The first goes because its writer has ended, although the file is fresh; the second because of
  // its age, although its writer, this process, still runs.
  const std::string removed[] = {".save.ini.tmp." + ended + ".AbC123", ".save.ini.tmp." + self + ".Old123"};
  // Several of these miss the pattern by one detail: a suffix of five or seven characters instead
  // of six, an x before the pid, or no leading dot.
  const std::string kept[] = {
      ".save.ini.tmp." + self + ".Fresh1",  // a write of this process in progress
      ".save.ini.backup",                   // the user's own files
      ".save.ini.tmp." + ended + ".AbC12",
      ".save.ini.tmp." + ended + ".AbC1234",
      ".save.ini.tmp.x" + ended + ".AbC123",
      "save.ini.tmp." + ended + ".AbC123",
      ".scr.ini.tmp." + ended + ".AbC123",  // another file's temporaries wait for its own writes
  };
  for (const std::string& name : removed) dir.write(name, "t");
  for (const std::string& name : kept) dir.write(name, "t");
  // Must come after the files are written, since writing sets the modification time to now.
  makeOld(dir.file(removed[1]));
  // "Folder" has six letters and the writer has ended, so the name fits in full; only being a
  // folder keeps this entry.
  std::filesystem::create_directory(dir.path() / (".save.ini.tmp." + ended + ".Folder"));

  ASSERT_TRUE(replaceFileAtomically(target, "new"));
  for (const std::string& name : removed) EXPECT_FALSE(std::filesystem::exists(dir.file(name))) << name;
  for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(dir.file(name))) << name;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / (".save.ini.tmp." + ended + ".Folder")));
}

}  // namespace
