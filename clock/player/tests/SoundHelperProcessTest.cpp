// The sound helper as Clock's players use it: a play in the helper reports
// its end or its failure, once; the helper is gone soon after nothing plays;
// a helper that cannot start or that dies ends its play as a failure.
#include <gtest/gtest.h>
#include <signal.h>

#include <QFileInfo>

#include <utility>
#include <vector>

#include "platform/audio/WavFile.h"
#include "player/SoundHelperProcess.h"
#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"

namespace langyu::clock {
namespace {

using langyu::testing::TempDir;
using End = std::pair<quint64, QString>;

// The most that one wait may take; a wait that runs out fails its test.
constexpr auto kDeadline = std::chrono::seconds(30);

// Makes a mono sawtooth at 8000 samples a second. It repeats every 20 samples, which gives 400 Hz,
// and runs from -6000 to 5400, within 16 bits. The arithmetic is unsigned, so it wraps for small
// values, and the cast brings them back: i = 0 becomes -6000.
std::string tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(8000 * seconds), 0);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 20) * 600 - 6000);
  return platform::wavFileBytes(samples, 8000, 1);
}

// An ended process keeps its /proc entry until its parent has collected it, so this turns false
// only after that has happened too.
bool processExists(qint64 pid) { return QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

// The connection captures this, so an Ends must stay where it was built and must outlive the last
// signal of its engine.
struct Ends {
  std::vector<End> seen;
  explicit Ends(platform::PlayEngine& engine) {
    QObject::connect(&engine, &platform::PlayEngine::ended,
                     [this](quint64 play, const QString& failure) { seen.emplace_back(play, failure); });
  }
};

TEST(SoundHelperProcess, PlaysReportTheirOwnEndOnceAndTheHelperGoesWhenNothingPlays) {
  TempDir dir;
  const QString shortSong = QString::fromStdString(dir.write("短 歌.wav", tone(0.3)));
  const QString longSong = QString::fromStdString(dir.write("long.wav", tone(20)));
  // Bytes that are no sound file, for a play that has to fail with a reason.
  const QString junk = QString::fromStdString(dir.write("junk.mp3", std::string(4096, '\x5a')));
  SoundHelperProcess helper(QStringLiteral(CLOCK_SOUND_PROGRAM), 300);
  Ends ends(helper);

  helper.start(1, longSong, 0);
  const qint64 pid = helper.processId();
  ASSERT_NE(pid, 0);
  helper.start(2, shortSong, 0);  // replaces the first, which reports nothing
  ASSERT_TRUE(testing::waitUntil([&] { return !ends.seen.empty(); }, kDeadline));
  // Comparing the whole list also proves that the replaced play 1 stayed silent; its end would be
  // an additional entry.
  EXPECT_EQ(ends.seen, (std::vector<End>{{2, QString()}}));
  EXPECT_EQ(helper.processId(), pid) << "one helper for the plays that follow each other";

  helper.start(3, junk, 0);
  ASSERT_TRUE(testing::waitUntil([&] { return ends.seen.size() == 2; }, kDeadline));
  EXPECT_EQ(ends.seen.back().first, 3u);
  EXPECT_FALSE(ends.seen.back().second.isEmpty());

  // Nothing plays: the helper ends.
  EXPECT_TRUE(testing::waitUntil([&] { return !processExists(pid); }, kDeadline));
  // The process id is 0 whenever no helper runs, which is how the checks here tell a running one
  // from none.
  EXPECT_EQ(helper.processId(), 0);

  // A stopped play reports nothing; the next play starts a new helper.
  helper.start(4, longSong, 0);
  EXPECT_NE(helper.processId(), 0);
  helper.stop();
  helper.start(5, shortSong, 0);
  // Play 4 was stopped and must not count. Had it reported, its end would be the third entry and
  // the check for play 5 would fail.
  ASSERT_TRUE(testing::waitUntil([&] { return ends.seen.size() == 3; }, kDeadline));
  EXPECT_EQ(ends.seen.back(), (End{5, QString()}));
}

TEST(SoundHelperProcess, AHelperThatCannotStartOrThatDiesEndsItsPlayAsAFailure) {
  TempDir dir;
  const QString longSong = QString::fromStdString(dir.write("long.wav", tone(20)));

  SoundHelperProcess missing(QString::fromStdString(dir.file("no-such-helper")));
  Ends missingEnds(missing);
  missing.start(1, longSong, 0);
  // The failure has to arrive later, through the event loop, so that a caller has finished its own
  // work after start() before it hears of the end.
  EXPECT_TRUE(missingEnds.seen.empty()) << "never from within the call";
  ASSERT_TRUE(testing::waitUntil([&] { return !missingEnds.seen.empty(); }, kDeadline));
  EXPECT_EQ(missingEnds.seen.front().first, 1u);
  EXPECT_TRUE(missingEnds.seen.front().second.contains(QStringLiteral("无法启动声音程序")));

  SoundHelperProcess helper(QStringLiteral(CLOCK_SOUND_PROGRAM));
  Ends ends(helper);
  helper.start(7, longSong, 0);
  // This must stop the test on failure: kill() with process id 0 would send the signal to the
  // test's own process group.
  ASSERT_NE(helper.processId(), 0);
  ::kill(static_cast<pid_t>(helper.processId()), SIGKILL);
  ASSERT_TRUE(testing::waitUntil([&] { return !ends.seen.empty(); }, kDeadline));
  // The tone lasts 20 seconds and the helper is killed right after the start, so this end comes
  // from the lost process and not from the song running out.
  EXPECT_EQ(ends.seen, (std::vector<End>{{7, QStringLiteral("声音程序意外结束")}}));
}

}  // namespace
}  // namespace langyu::clock
