// The lines between Clock and its sound helper: every message comes back as
// it was sent, paths and reasons of any characters included, and a line that
// is no message is refused.
#include <gtest/gtest.h>

#include "player/SoundHelperProtocol.h"

namespace langyu::clock::sound {
namespace {

TEST(SoundHelperProtocol, CommandsComeBackAsTheyWereSent) {
  // The second start holds the hard values: the largest 64-bit play number, a path with a literal
  // "%20" that must not come back as a space, and a line end inside the path.
  const Command commands[] = {
      {Command::Kind::Start, 7, 0, QStringLiteral("/home/用户/我的 音乐/第二首 (live).mp3")},
      {Command::Kind::Start, 18446744073709551615ull, 90500, QStringLiteral("/tmp/a%20b\nc d.mp3")},
      {Command::Kind::Pause, 0, 0, {}},
      {Command::Kind::Resume, 0, 0, {}},
      {Command::Kind::Stop, 0, 0, {}},
      {Command::Kind::Seek, 0, 61000, {}},
  };
  for (const Command& sent : commands) {
    const QByteArray line = commandLine(sent);
    ASSERT_TRUE(line.endsWith('\n'));
    // A raw line end within the path would make the reader see two messages, so the closing one
    // must be the only one. It is cut off before parsing.
    ASSERT_EQ(line.count('\n'), 1) << line.constData();
    const auto got = parseCommand(QString::fromUtf8(line.chopped(1)));
    ASSERT_TRUE(got) << line.constData();
    EXPECT_EQ(got->kind, sent.kind);
    EXPECT_EQ(got->play, sent.play);
    EXPECT_EQ(got->milliseconds, sent.milliseconds);
    EXPECT_EQ(got->path, sent.path);
  }
}

TEST(SoundHelperProtocol, ReportsComeBackAsTheyWereSent) {
  // A failure may carry a reason that itself ends in a line end, or no reason at all; both must
  // survive the trip.
  const Report reports[] = {
      {Report::Kind::Ended, 3, 0, {}},
      {Report::Kind::Failed, 4, 0, QStringLiteral("无法识别的声音文件 (no data)\n")},
      {Report::Kind::Failed, 5, 0, {}},
      {Report::Kind::Position, 6, 1234, {}},
      {Report::Kind::Duration, 6, 240000, {}},
  };
  for (const Report& sent : reports) {
    const QByteArray line = reportLine(sent);
    ASSERT_EQ(line.count('\n'), 1) << line.constData();
    const auto got = parseReport(QString::fromUtf8(line.chopped(1)));
    ASSERT_TRUE(got) << line.constData();
    EXPECT_EQ(got->kind, sent.kind);
    EXPECT_EQ(got->play, sent.play);
    EXPECT_EQ(got->milliseconds, sent.milliseconds);
    EXPECT_EQ(got->reason, sent.reason);
  }
}

TEST(SoundHelperProtocol, LinesThatAreNoMessageAreRefused) {
  // Each line breaks one rule: "start 1 0" lacks its path, "start 1 -5" has a negative position,
  // "seek soon" has no number, "pause now" has a word too many, and "ended 3" is a report, not a
  // command.
  for (const char* line : {"", "play", "start 1 0", "start x 0 %2Fa.mp3", "start 1 -5 %2Fa.mp3", "seek", "seek soon",
                           "pause now", "ended 3"}) {
    EXPECT_FALSE(parseCommand(QString::fromLatin1(line))) << line;
  }
  // The same for reports: a missing or additional field, a number that is none or is negative, an
  // unknown word, and "stop", which is valid only as a command.
  for (const char* line : {"", "ended", "ended x", "ended 3 4", "position 3", "duration 3 -1", "hello 3", "stop"}) {
    EXPECT_FALSE(parseReport(QString::fromLatin1(line))) << line;
  }
}

}  // namespace
}  // namespace langyu::clock::sound
