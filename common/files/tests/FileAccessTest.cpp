/*
 * Exercises replacing, creating and reading files in real folders, and judges a call both by its
 * outcome and by what the folder holds afterwards. Each test works in a TempDir of its own, so
 * names such as a.ini can recur between tests. Modes and links are put in place before the call
 * under test, because they decide whether it may write and where the bytes land.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "files/FileAccess.h"
#include "testsupport/KilledWriter.h"
#include "testsupport/TempDir.h"

using langyu::files::createFileUnlessPresent;
using langyu::files::readWholeFile;
using langyu::files::replaceFileAtomically;
using langyu::testing::TempDir;

namespace {

TEST(FileAccess, ReplaceCreatesAndReplacesLeavingNoTemporaryFile) {
  TempDir dir;
  const std::string path = dir.file("a.ini");
  EXPECT_FALSE(readWholeFile(path).has_value());
  ASSERT_TRUE(replaceFileAtomically(path, "one"));
  ASSERT_TRUE(replaceFileAtomically(path, "two"));
  EXPECT_EQ(readWholeFile(path), "two");
  // A default-made iterator marks the end, so this counts the folder's entries, hidden ones
  // included: 1 leaves room for a.ini alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(FileAccess, ReplaceKeepsTheModeOfTheOldFile) {
  TempDir dir;
  const std::string path = dir.write("a.ini", "old");
  ::chmod(path.c_str(), 0640);
  ASSERT_TRUE(replaceFileAtomically(path, "new"));
  struct stat st {};
  ::stat(path.c_str(), &st);
  // st_mode also holds the file type, so the mask keeps just the permission bits for the
  // comparison.
  EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// The kernel lets root write whatever these mode bits say, so under root the refusals come about
// only if the writing code looks at the bits itself.
TEST(FileAccess, ReadOnlyFileOrFolderIsRefusedEvenForRoot) {
  TempDir dir;
  const std::string file = dir.write("ro.ini", "old");
  ::chmod(file.c_str(), 0444);
  EXPECT_FALSE(replaceFileAtomically(file, "new"));
  EXPECT_EQ(readWholeFile(file), "old");

  // No file exists under this name yet, so the refusal has to come from the folder's mode and not
  // from a file's.
  std::filesystem::create_directory(dir.path() / "locked");
  const std::string inLocked = dir.file("locked/new.ini");
  ::chmod(dir.file("locked").c_str(), 0555);
  EXPECT_FALSE(replaceFileAtomically(inLocked, "x"));
  EXPECT_FALSE(std::filesystem::exists(inLocked));
}

// A settings file kept elsewhere through a link (dotfiles, a shared folder):
// the write lands in the link's target and the link stays a link.
TEST(FileAccess, ReplaceThroughASymbolicLinkWritesItsTarget) {
  TempDir dir;
  std::filesystem::create_directories(dir.path() / "real/deeper");
  const std::string target = dir.write("real/deeper/save.ini", "old");
  ::chmod(target.c_str(), 0640);
  // A relative link is resolved from the folder that holds it, not from the working directory.
  // Writing to chained.ini therefore goes through an absolute link, then a relative one, to
  // real/deeper/save.ini.
  std::filesystem::create_symlink("real/deeper/save.ini", dir.file("relative.ini"));
  std::filesystem::create_symlink(dir.file("relative.ini"), dir.file("chained.ini"));
  std::filesystem::create_symlink(dir.file("real/new.ini"), dir.file("dangling.ini"));

  ASSERT_TRUE(replaceFileAtomically(dir.file("chained.ini"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("chained.ini")));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("relative.ini")));
  EXPECT_EQ(TempDir::read(target), "new");
  struct stat st {};
  ::stat(target.c_str(), &st);
  EXPECT_EQ(st.st_mode & 0777, 0640u);

  // The link's target is missing but its folder exists, so the write creates real/new.ini instead
  // of failing.
  ASSERT_TRUE(replaceFileAtomically(dir.file("dangling.ini"), "made"));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("dangling.ini")));
  EXPECT_EQ(TempDir::read(dir.file("real/new.ini")), "made");

  ::chmod(target.c_str(), 0444);  // a read-only target is refused through its link too
  EXPECT_FALSE(replaceFileAtomically(dir.file("relative.ini"), "x"));
  EXPECT_FALSE(langyu::files::checkWritable(dir.file("relative.ini")));
  EXPECT_EQ(TempDir::read(target), "new");
}

// The per-user copy of a default: whatever already has the name stays as it is.
TEST(FileAccess, CreateUnlessPresentLeavesWhatIsThereAndCreatesWhatIsNot) {
  TempDir dir;
  const std::string file = dir.write("file.ini", "mine");
  std::filesystem::create_directory(dir.path() / "folder.ini");
  std::filesystem::create_symlink(dir.file("elsewhere.ini"), dir.file("dangling.ini"));
  std::filesystem::create_symlink(file, dir.file("linked.ini"));
  for (const char* taken : {"file.ini", "folder.ini", "dangling.ini", "linked.ini"}) {
    // The outcome gives two answers: a name already taken is a success whose value is false, while
    // a failure means that the call could not do its work.
    const langyu::Outcome<bool> created = createFileUnlessPresent(dir.file(taken), "default");
    ASSERT_TRUE(created) << taken;
    EXPECT_FALSE(created.value()) << taken;
  }
  EXPECT_EQ(TempDir::read(file), "mine");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder.ini"));
  // exists() follows links, so this shows that the default was not written through the dangling
  // link to the file it names.
  EXPECT_FALSE(std::filesystem::exists(dir.file("elsewhere.ini")));

  const langyu::Outcome<bool> created = createFileUnlessPresent(dir.file("new.ini"), "default");
  ASSERT_TRUE(created);
  EXPECT_TRUE(created.value());
  EXPECT_EQ(TempDir::read(dir.file("new.ini")), "default");
  EXPECT_EQ(langyu::testing::strayFiles(dir.path(), {"file.ini", "folder.ini", "dangling.ini", "linked.ini", "new.ini"}),
            std::vector<std::string>());
  // A missing folder has to be a failure, not a false value, which would tell the caller that a
  // file is already there.
  EXPECT_FALSE(createFileUnlessPresent(dir.file("nowhere/a.ini"), "x"));
}

TEST(FileAccess, MissingFolderIsAnError) {
  TempDir dir;
  const langyu::Outcome<void> written = replaceFileAtomically(dir.file("nowhere/a.ini"), "x");
  ASSERT_FALSE(written);
  EXPECT_NE(written.failure().reason().find("nowhere"), std::string::npos);
}

}  // namespace
