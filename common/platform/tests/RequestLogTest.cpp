/*
 * Checks the log of requests: the form of a line, how arguments are made to fit on one, and that
 * processes sharing a file do not mix their output. A fixed clock makes the lines predictable in
 * the first test, while the last one starts child processes and can only match the shape of the
 * time.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <memory>
#include <regex>
#include <sstream>

#include "ChildProcess.h"
#include "FixedTime.h"
#include "platform/RequestLog.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using testing::FixedTime;

TEST(RequestLog, LineIsTimeWordAndDetailsAndFolderIsCreated) {
  TempDir dir;
  static const FixedTime time;
  const RequestLog log(dir.file("logs/deep/session.log"), time);
  ASSERT_TRUE(log.append("poweroff"));
  ASSERT_TRUE(log.append("play", "/tmp/a b.wav"));
  EXPECT_EQ(TempDir::read(dir.file("logs/deep/session.log")),
            "2024-05-06 07:08:09 poweroff\n"
            "2024-05-06 07:08:09 play /tmp/a b.wav\n");
}

// Plain arguments stay bare, while empty ones and those with spaces, quotes, backslashes or line
// breaks are put in quotes and escaped. singleLine adds no quotes and leaves a backslash as it is.
TEST(RequestLog, QuotingKeepsEachArgumentRecognisable) {
  const std::pair<std::string, std::string> cases[] = {
      {"/usr/bin/true", "/usr/bin/true"},
      {"", "\"\""},
      {"a b", "\"a b\""},
      {"say \"hi\"", "\"say \\\"hi\\\"\""},
      {"C:\\dir", "\"C:\\\\dir\""},
      {"two\nlines", "\"two\\nlines\""},
      {"时间", "时间"},
  };
  for (const auto& [argument, logged] : cases) EXPECT_EQ(quoteArgument(argument), logged) << argument;
  EXPECT_EQ(joinArguments({"eject", "-t"}), "eject -t");
  EXPECT_EQ(singleLine("a\nb\tc\\d"), "a\\nb\\tc\\d");
}

// Several processes appending at once: every line arrives whole.
TEST(RequestLog, ConcurrentWritersNeverTearLines) {
  TempDir dir;
  const std::string path = dir.file("shared.log");
  constexpr int kWriters = 4, kLines = 300;
  std::vector<std::unique_ptr<testing::ChildProcess>> writers;
  for (int i = 0; i < kWriters; ++i) {
    writers.push_back(std::make_unique<testing::ChildProcess>(std::vector<std::string>{
        testing::selfExecutable(), "--append-log", path, "open", std::to_string(kLines)}));
  }
  // All writers must have finished before the file is read, or the count would come up short.
  for (auto& w : writers) {
    const auto status = w->wait(std::chrono::seconds(30));
    ASSERT_TRUE(status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  }
  std::istringstream lines(TempDir::read(path));
  // The back-reference demands one letter repeated 100 times, so a line mixed from two writers'
  // letters does not match.
  const std::regex shape(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d open ([a-z])\1{99})");
  int count = 0;
  for (std::string line; std::getline(lines, line); ++count) {
    ASSERT_TRUE(std::regex_match(line, shape)) << line;
  }
  // 4 * 300 = 1200 lines; the shape check alone would not notice lines that were lost.
  EXPECT_EQ(count, kWriters * kLines);
}

}  // namespace
}  // namespace langyu::platform
