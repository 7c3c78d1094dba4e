/*
 * Runs ProcessLauncher and LinuxDesktopCommands against small shell scripts in temporary folders
 * and judges them by the files the scripts write, the launch log and the messages returned.
 * PathOverride decides which tools can be found, so what is installed on the machine plays no
 * part. A start returns before the program has done its work, so the tests poll with waitUntil for
 * a file to appear or for finished children to be reaped. A failure known at once comes back as
 * the result, while one that shows only when the opener ends arrives through a report function.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <regex>
#include <sstream>

#include "ChildProcess.h"
#include "ScriptFolder.h"
#include "platform/launch/DesktopCommands.h"
#include "platform/session/InstanceGuard.h"
#include "platform/launch/Launcher.h"
#include "testsupport/FailureReason.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::failureReason;
using langyu::testing::TempDir;
using testing::PathOverride;
using testing::waitUntil;
using testing::writeScript;

// Upper limit for a wait; a passing test goes on as soon as its condition holds, so a long limit
// costs time only on failure.
constexpr auto kDeadline = std::chrono::seconds(20);

bool fileExists(const std::string& path) { return std::filesystem::exists(path); }

// The log's lines with the leading "YYYY-MM-DD HH:MM:SS " removed.
std::vector<std::string> logEntries(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(TempDir::read(path));
  const std::regex stamp(R"(^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d )");
  for (std::string line; std::getline(in, line);) {
    EXPECT_TRUE(std::regex_search(line, stamp)) << line;
    // The stamp takes 10 characters for the date, 8 for the time and a blank after each, which
    // makes 20.
    out.push_back(line.substr(20));
  }
  return out;
}

TEST(ProcessLauncher, StartsAProgramWithItsArgumentsUntouchedAndLogsIt) {
  TempDir dir;
  const std::string out = dir.file("args.txt");
  // The script writes to a temporary name and renames it at the end. The test waits only for the
  // file to exist, so it must not appear half written.
  const std::string program = writeScript(
      dir, "record args",
      "{ echo \"state=$LANGYU_WINDOW_STATE\"; for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done; } > \"$1.tmp\"\n"
      "mv \"$1.tmp\" \"$1\"");
  ProcessLauncher launcher(dir.file("launch.log"));

  // With a shell in between, $HOME and * would be expanded, the semicolon would start a second
  // command and the empty argument would vanish. Each argument is printed in brackets on its own
  // line, so any of this would show.
  const Argv argv = {program, out, "two words", "say \"hi\"", "$HOME", "; rm -rf /", "*", ""};
  const Outcome<void> result = launcher.start(argv, WindowState::Minimised);
  ASSERT_TRUE(result) << failureReason(result);
  ASSERT_TRUE(waitUntil([&] { return fileExists(out); }, kDeadline));
  EXPECT_EQ(TempDir::read(out), "state=minimised\n[" + out + "]\n[two words]\n[say \"hi\"]\n[$HOME]\n[; rm -rf /]\n[*]\n[]\n");
  // In the log, words with blanks or quotes and the empty word are quoted, so a reader can tell
  // where each argument ends; $HOME and * stand bare.
  EXPECT_EQ(logEntries(dir.file("launch.log")),
            std::vector<std::string>{"launch minimised \"" + program + "\" " + out +
                                     " \"two words\" \"say \\\"hi\\\"\" $HOME \"; rm -rf /\" * \"\""});
  // The launcher has to reap the program it started, and this happens some time after start has
  // returned, hence the polling.
  EXPECT_TRUE(waitUntil([] { return testing::zombieChildren().empty(); }, kDeadline));
}

TEST(ProcessLauncher, StartedProgramInheritsNoDescriptorOfOurs) {
  TempDir dir;
  InstanceGuard guard = InstanceGuard::tryAcquireIn(dir.path(), "Clock");
  ASSERT_TRUE(guard.held());
  const int leaked = ::open("/dev/null", O_RDONLY);  // as a careless library might leave one
  // Numbers 0 to 2 are the standard streams, which a child may have by right, so the leaked one
  // must lie above them.
  ASSERT_GE(leaked, 3);

  const std::string out = dir.file("fds.txt");
  const std::string program = writeScript(
      dir, "list-fds", "for f in /proc/$$/fd/*; do echo \"${f##*/} $(readlink $f)\"; done > \"$1.tmp\"; mv \"$1.tmp\" \"$1\"");
  ProcessLauncher launcher;
  ASSERT_TRUE(launcher.start({program, out}, WindowState::Normal));
  ASSERT_TRUE(waitUntil([&] { return fileExists(out); }, kDeadline));
  ::close(leaked);

  const std::string fds = TempDir::read(out);
  // An inherited lock file could keep the guard held for as long as the started program runs, even
  // after we have ended.
  EXPECT_EQ(fds.find("Clock.lock"), std::string::npos) << fds;
  // Number and target are searched for together, since the child may well have /dev/null as one of
  // its standard streams.
  EXPECT_EQ(fds.find(std::to_string(leaked) + " /dev/null"), std::string::npos) << fds;
}

TEST(ProcessLauncher, AProgramThatCannotRunIsReportedClearly) {
  TempDir dir;
  const std::string notExecutable = dir.write("plain.txt", "text");
  // This file gets execute permission but holds nothing the kernel can run, so the launcher has to
  // tell a wrong format from a missing permission.
  const std::string garbage = dir.write("garbage", std::string("\x7f\x01\x02\x03junk", 8));
  ::chmod(garbage.c_str(), 0755);
  PathOverride path(dir.path());

  const std::pair<std::string, std::string> cases[] = {
      {dir.file("TOOL/desktop"), "找不到程序：" + dir.file("TOOL/desktop")},
      {"no-such-tool", "找不到程序：no-such-tool"},
      {notExecutable, "无法运行程序（没有执行权限）：" + notExecutable},
      {garbage, "无法运行程序（不是可执行文件）：" + garbage},
  };
  ProcessLauncher launcher;
  for (const auto& [program, message] : cases) {
    const Outcome<void> result = launcher.start({program}, WindowState::Normal);
    EXPECT_FALSE(result) << program;
    EXPECT_EQ(failureReason(result), message);
  }
  // An empty command has no program name to look up, and must be refused rather than read past its
  // end.
  EXPECT_FALSE(launcher.start({}, WindowState::Normal));
}

TEST(ProcessLauncher, OpenHandsTheTargetToXdgOpenAlone) {
  TempDir dir;
  const std::string out = dir.file("opened.txt");
  // The script records its argument count as well, so a target split at a blank would not pass as
  // "1|". It appends, because three openers write to the same file.
  writeScript(dir, "xdg-open", "printf '%s|%s\\n' \"$#\" \"$1\" >> \"" + out + "\"");
  const std::string page = dir.write("page one.html", "<html/>");
  PathOverride path(dir.path());
  ProcessLauncher launcher(dir.file("launch.log"));

  const std::string targets[] = {"http://example.invalid/a b?c=1&d=$x", "mailto:someone@example.invalid", page};
  for (const std::string& target : targets) ASSERT_TRUE(launcher.open(target)) << target;
  const auto lineCount = [&] {
    const std::string text = TempDir::read(out);
    return std::count(text.begin(), text.end(), '\n');
  };
  ASSERT_TRUE(waitUntil([&] { return lineCount() == 3; }, kDeadline));
  const std::string opened = TempDir::read(out);
  // The openers run side by side and may finish in any order, so each line is searched for on its
  // own. The log is compared in order, as it follows the order of the calls.
  for (const std::string& target : targets) EXPECT_NE(opened.find("1|" + target + "\n"), std::string::npos) << opened;
  EXPECT_EQ(logEntries(dir.file("launch.log")),
            (std::vector<std::string>{"open " + targets[0], "open " + targets[1], "open " + targets[2]}));
}

TEST(ProcessLauncher, OpenReportsAMissingFileAndAMissingOpener) {
  TempDir dir;
  PathOverride path(dir.path());  // no xdg-open here
  ProcessLauncher launcher;
  // The file is checked before the opener is looked up: both are missing here, and the message
  // names the file.
  EXPECT_EQ(failureReason(launcher.open(dir.file("data/boy.wav"))), "找不到文件：" + dir.file("data/boy.wav"));
  EXPECT_EQ(failureReason(launcher.open("http://example.invalid/")),
            "找不到程序 xdg-open，无法打开：http://example.invalid/");
}

// xdg-open starts, and then finds nothing to open the target with: the
// failure arrives later, on another thread, with a text for a message box.
TEST(ProcessLauncher, OpenerThatEndsWithAFailureIsReportedAndASuccessIsNot) {
  TempDir dir;
  writeScript(dir, "xdg-open", "case \"$1\" in *fails*) exit 3 ;; esac; echo ok > \"" + dir.file("ok.txt") + "\"");
  PathOverride path(dir.path());
  ProcessLauncher launcher;
  std::mutex mutex;
  std::vector<std::string> reports;
  // Called from another thread, so each access to reports, reading included, takes the mutex.
  const auto report = [&](const std::string& why) {
    std::lock_guard lock(mutex);
    reports.push_back(why);
  };
  ASSERT_TRUE(launcher.open("https://fails.example.invalid/", report));
  ASSERT_TRUE(launcher.open("https://works.example.invalid/", report));
  // Waits for both ends, the reported failure and the file of the successful opener; stopping at
  // the first would leave the other unproven.
  ASSERT_TRUE(waitUntil([&] {
    std::lock_guard lock(mutex);
    return !reports.empty() && fileExists(dir.file("ok.txt"));
  }, kDeadline));
  // The successful opener has ended too (it wrote its file); only the failure was told.
  std::lock_guard lock(mutex);
  EXPECT_EQ(reports, std::vector<std::string>{"系统中没有能打开它的程序：https://fails.example.invalid/"});
}

TEST(ProcessLauncher, OpenFailureTextFollowsHowTheOpenerEnded) {
  const std::string target = "mailto:someone@example.invalid";
  // A wait status holds the exit code in its second byte, so exited(3) is 0x300, while a bare 9 in
  // the lowest byte means ended by SIGKILL. Passing plain exit codes would test signals instead.
  const auto exited = [](int code) { return W_EXITCODE(code, 0); };  // a wait status as waitpid gives it
  const std::pair<int, std::string> cases[] = {
      {exited(0), ""},
      {exited(1), "无法打开：" + target},
      {exited(2), "找不到文件：" + target},
      {exited(3), "系统中没有能打开它的程序：" + target},
      {exited(4), "无法打开：" + target},
      {SIGKILL, "无法打开：" + target},
  };
  for (const auto& [status, text] : cases) EXPECT_EQ(openFailureText(target, status), text) << status;
}

TEST(ProcessLauncher, RelativePathThatLooksLikeAnOptionStaysAPath) {
  TempDir dir;
  const std::string out = dir.file("opened.txt");
  writeScript(dir, "xdg-open", "printf '%s\\n' \"$1\" > \"" + out + "\"");
  dir.write("-help", "");
  PathOverride path(dir.path());
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  ProcessLauncher launcher;
  const Outcome<void> result = launcher.open("-help");
  // The working folder belongs to the whole process. It is put back before the first ASSERT, which
  // could leave the test early and pass the changed folder on to later tests.
  std::filesystem::current_path(cwd);
  ASSERT_TRUE(result) << failureReason(result);
  ASSERT_TRUE(waitUntil([&] { return fileExists(out); }, kDeadline));
  // The leading "./" keeps xdg-open from taking the file name for an option.
  EXPECT_EQ(TempDir::read(out), "./-help\n");
}

TEST(ProcessLauncher, FallbackRunsWhenTheFirstProgramFails) {
  TempDir dir;
  // This program does start and fails only afterwards, so the fallback has to depend on how a
  // program ends, not just on whether it can be found.
  writeScript(dir, "first", "echo first > \"" + dir.file("first.txt") + "\"; exit 3");
  // Written aside and renamed, so the file appears only with its whole text.
  writeScript(dir, "second",
              "echo \"$@\" > \"" + dir.file("second.tmp") + "\"; /bin/mv \"" + dir.file("second.tmp") + "\" \"" +
                  dir.file("second.txt") + "\"");
  PathOverride path(dir.path());
  ProcessLauncher launcher(dir.file("launch.log"));

  // The uninstalled program is skipped without a log line, the first one runs and exits with 3,
  // and then the second gets its turn. That is why the log shows two launches for three
  // alternatives.
  ASSERT_TRUE(launcher.startWithFallbacks({{"not-installed"}, {"first", "x"}, {"second", "y", "z"}}, WindowState::Normal));
  ASSERT_TRUE(waitUntil([&] { return fileExists(dir.file("second.txt")); }, kDeadline));
  EXPECT_TRUE(fileExists(dir.file("first.txt")));
  EXPECT_EQ(TempDir::read(dir.file("second.txt")), "y z\n");
  EXPECT_EQ(logEntries(dir.file("launch.log")), (std::vector<std::string>{"launch normal first x", "launch normal second y z"}));

  const Outcome<void> none = launcher.startWithFallbacks({{"missing-a"}, {"missing-b"}}, WindowState::Normal);
  // If none can be found, the message names the first, which is the preferred one.
  EXPECT_EQ(failureReason(none), "找不到程序：missing-a");
}

// Under the launch-log switch only the suite's own programs run: one in a
// runnable folder starts; one elsewhere (found by path or along $PATH, or
// reached through a link out of the folder) and every open are recorded and
// nothing more; a missing program or file is still reported.
TEST(ProcessLauncher, RecordingOnlyRunsProgramsOfTheSuitesFolders) {
  TempDir dir;
  std::filesystem::create_directories(dir.file("suite"));
  std::filesystem::create_directories(dir.file("elsewhere"));
  const std::string ran = dir.file("ran.txt");
  // Whatever script runs adds its name to ran.txt, so a program that should only have been
  // recorded would betray itself there.
  const auto script = [&](const std::string& folder, const std::string& name) {
    const std::string path = dir.file(folder + "/" + name);
    std::ofstream(path) << "#!/bin/sh\necho " << name << " >> \"" << ran << "\"\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
  };
  const std::string own = script("suite", "Tocsin");
  const std::string outside = script("elsewhere", "loginctl");
  script("elsewhere", "xdg-open");
  // The link lies in the runnable folder but its target does not, so the launcher has to judge by
  // the resolved path.
  std::filesystem::create_symlink(outside, dir.file("suite/link-out"));
  const std::string page = dir.write("suite/help.htm", "<html/>");
  PathOverride path(dir.file("elsewhere"));
  ProcessLauncher launcher(dir.file("launch.log"), {dir.file("suite")});

  ASSERT_TRUE(launcher.start({outside, "lock-session"}, WindowState::Normal));
  ASSERT_TRUE(launcher.start({"loginctl"}, WindowState::Normal));
  ASSERT_TRUE(launcher.start({dir.file("suite/link-out")}, WindowState::Normal));
  ASSERT_TRUE(launcher.startWithFallbacks({{"loginctl", "x"}}, WindowState::Normal));
  ASSERT_TRUE(launcher.open(page));
  ASSERT_TRUE(launcher.open("http://example.invalid/"));
  EXPECT_EQ(failureReason(launcher.open(dir.file("suite/gone.htm"))), "找不到文件：" + dir.file("suite/gone.htm"));
  EXPECT_EQ(failureReason(launcher.start({"no-such-tool"}, WindowState::Normal)), "找不到程序：no-such-tool");
  // The only call here that may really run something. It comes last, so its output also marks the
  // point where the earlier calls have been dealt with.
  ASSERT_TRUE(launcher.start({own}, WindowState::Normal));

  ASSERT_TRUE(waitUntil([&] { return fileExists(ran); }, kDeadline));
  // Waits until finished children are reaped before ran.txt is read for the final comparison.
  ASSERT_TRUE(waitUntil([] { return testing::zombieChildren().empty(); }, kDeadline));
  EXPECT_EQ(TempDir::read(ran), "Tocsin\n");
  // One line for each of the nine calls above, including the two that failed.
  EXPECT_EQ(logEntries(dir.file("launch.log")).size(), 9u);
}

// Screen saver, lock (with its fallback) and the CD door, with stand-in tools.
TEST(LinuxDesktopCommands, EachCommandStartsItsDesktopTool) {
  TempDir dir;
  const std::string calls = dir.file("calls.txt");
  for (const char* tool : {"xdg-screensaver", "eject"}) {
    writeScript(dir, tool, std::string("echo \"") + tool + " $*\" >> \"" + calls + "\"");
  }
  // Ending with 1 makes lockSession go on to its fallback, so the lock case expects two lines in
  // this order.
  writeScript(dir, "loginctl", "echo \"loginctl $*\" >> \"" + calls + "\"; exit 1");  // no logind here
  PathOverride path(dir.path());
  ProcessLauncher launcher;
  LinuxDesktopCommands desktop(launcher);

  const std::pair<std::function<Outcome<void>()>, std::vector<std::string>> cases[] = {
      {[&] { return desktop.startScreenSaver(); }, {"xdg-screensaver activate"}},
      {[&] { return desktop.lockSession(); }, {"loginctl lock-session", "xdg-screensaver lock"}},
      {[&] { return desktop.openCdDoor(); }, {"eject "}},
      {[&] { return desktop.closeCdDoor(); }, {"eject -t"}},
  };
  for (const auto& [command, expected] : cases) {
    // Each command starts with no record, so the whole file can be compared with what this one
    // command should cause.
    std::filesystem::remove(calls);
    ASSERT_TRUE(command());
    std::string want;
    for (const auto& line : expected) want += line + "\n";
    EXPECT_TRUE(waitUntil([&] { return TempDir::read(calls) == want; }, kDeadline)) << TempDir::read(calls);
  }
}

TEST(LinuxDesktopCommands, MissingToolIsReported) {
  TempDir dir;
  PathOverride path(dir.path());
  ProcessLauncher launcher;
  LinuxDesktopCommands desktop(launcher);
  EXPECT_EQ(failureReason(desktop.openCdDoor()), "找不到程序：eject");
  // Neither tool for locking exists here, and the message names the first one tried.
  EXPECT_EQ(failureReason(desktop.lockSession()), "找不到程序：loginctl");
}

}  // namespace
}  // namespace langyu::platform
