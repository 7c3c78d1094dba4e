/*
 * Checks that a named InstanceGuard can be held only once per folder, within one process and
 * between two, and how names and the runtime folder are treated. The guards live in temporary
 * folders, so running programs do not interfere. For the cases with two processes the test program
 * starts itself with --hold-guard and reads "held" or "busy" from the child's output.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "ChildProcess.h"
#include "platform/session/InstanceGuard.h"
#include "platform/Paths.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using Status = InstanceGuard::Status;

TEST(InstanceGuard, SecondHolderIsToldItIsAlreadyRunningUntilTheFirstLetsGo) {
  TempDir dir;
  InstanceGuard first = InstanceGuard::tryAcquireIn(dir.path(), "Tocsin");
  ASSERT_EQ(first.status(), Status::Held) << first.error();
  // The refusal has to work inside one process too, which a lock owned by the process as a whole
  // would not give.
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "Tocsin").status(), Status::AlreadyRunning);
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "SingleApp").status(), Status::Held);

  // The move hands the lock over without a gap; from here on only moved can release it.
  InstanceGuard moved = std::move(first);
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "Tocsin").status(), Status::AlreadyRunning);
  moved.release();
  EXPECT_EQ(moved.status(), Status::Released);
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "Tocsin").status(), Status::Held);
}

TEST(InstanceGuard, KernelReleasesTheGuardOfAKilledProcess) {
  TempDir dir;
  testing::ChildProcess holder({testing::selfExecutable(), "--hold-guard", dir.path(), "Tocsin"});
  // Waiting for this word makes sure the child has the lock before we try for it.
  ASSERT_EQ(holder.readLine(std::chrono::seconds(20)), "held");
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "Tocsin").status(), Status::AlreadyRunning);

  holder.signal(SIGKILL);
  // The signal only asks for the end; once the child is reaped, the kernel has closed its files
  // and the lock is gone.
  ASSERT_TRUE(holder.wait(std::chrono::seconds(10)));
  EXPECT_EQ(InstanceGuard::tryAcquireIn(dir.path(), "Tocsin").status(), Status::Held);
}

TEST(InstanceGuard, AGuardHeldHereIsBusyForAnotherProcess) {
  TempDir dir;
  InstanceGuard mine = InstanceGuard::tryAcquireIn(dir.path(), "Clock");
  ASSERT_TRUE(mine.held());
  testing::ChildProcess other({testing::selfExecutable(), "--hold-guard", dir.path(), "Clock"});
  EXPECT_EQ(other.readLine(std::chrono::seconds(20)), "busy");
}

// Only the leading dot is encoded, so no hidden file results, while slashes, blanks and each byte
// of UTF-8 text become percent codes.
TEST(InstanceGuard, NamesBecomeSafeFileNames) {
  const std::pair<const char*, const char*> cases[] = {
      {"Tocsin", "Tocsin.lock"},
      {"SingleApp", "SingleApp.lock"},
      {"../etc/x", "%2E.%2Fetc%2Fx.lock"},
      {"a b", "a%20b.lock"},
      {"闹钟", "%E9%97%B9%E9%92%9F.lock"},
  };
  for (const auto& [name, file] : cases) EXPECT_EQ(lockFileName(name), file) << name;
}

TEST(InstanceGuard, RuntimeFolderIsPrivateAndAnOpenFolderIsRefused) {
  TempDir dir;
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  const std::string restore = saved ? saved : "";
  ::setenv("XDG_RUNTIME_DIR", dir.path().c_str(), 1);

  const Outcome<std::string> folder = runtimeFolder();
  ASSERT_TRUE(folder) << folder.failure().reason();
  ASSERT_EQ(folder.value(), dir.file("langyu"));
  struct stat st {};
  ASSERT_EQ(::stat(folder.value().c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_TRUE(InstanceGuard::tryAcquire("Tocsin").held());

  ::chmod(folder.value().c_str(), 0777);  // someone else could plant files here
  const Outcome<std::string> refused = runtimeFolder();
  ASSERT_FALSE(refused);
  EXPECT_FALSE(refused.failure().reason().empty());
  // A folder problem must show as Failed, not as AlreadyRunning, or the caller would believe in a
  // second instance.
  EXPECT_EQ(InstanceGuard::tryAcquire("Tocsin").status(), Status::Failed);

  if (saved) ::setenv("XDG_RUNTIME_DIR", restore.c_str(), 1); else ::unsetenv("XDG_RUNTIME_DIR");
}

}  // namespace
}  // namespace langyu::platform
