// The media player with transport controls on Qt Multimedia: what its play
// state reports mean, and what the audio log records.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>
#include <vector>

#include "platform/MediaTransport.h"
#include "platform/WavFile.h"
#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using State = MediaTransport::State;
using Change = std::pair<State, State>;

constexpr auto kDeadline = std::chrono::seconds(30);

std::string tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(8000 * seconds), 0);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 20) * 600 - 6000);
  return wavFileBytes(samples, 8000, 1);
}

std::vector<std::string> logEntries(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(TempDir::read(path));
  for (std::string line; std::getline(in, line);) out.push_back(line.substr(20));
  return out;
}

struct Recorder {
  std::vector<Change> changes;
  explicit Recorder(MediaTransport& t) {
    QObject::connect(&t, &MediaTransport::playStateChange, [this](State o, State n) { changes.emplace_back(o, n); });
  }
};

TEST(MediaTransport, ASongPlaysToItsEndWhichIsReportedAsStopped) {
  TempDir dir;
  const QString song = QString::fromStdString(dir.write("歌 1.wav", tone(0.3)));
  TestSwitches switches;
  switches.audioLog = dir.file("audio.log");
  const auto player = makeMediaTransport(switches);
  Recorder seen(*player);

  EXPECT_TRUE(player->autoStart());
  player->open(song);  // auto-start: plays at once
  EXPECT_EQ(player->state(), State::Playing);
  ASSERT_TRUE(testing::waitUntil([&] { return player->state() == State::Stopped; }, kDeadline));
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}, {State::Playing, State::Stopped}}));
  EXPECT_EQ(logEntries(dir.file("audio.log")), std::vector<std::string>{"play " + song.toStdString()});
}

TEST(MediaTransport, OpeningAnotherFileIsNoEndPauseResumesAndStopEnds) {
  TempDir dir;
  const QString first = QString::fromStdString(dir.write("first.wav", tone(20)));
  const QString second = QString::fromStdString(dir.write("second.wav", tone(20)));
  TestSwitches switches;
  switches.audioLog = dir.file("audio.log");
  const auto player = makeMediaTransport(switches);
  Recorder seen(*player);

  player->open(first);
  player->open(second);  // the first goes without a Stopped report
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}}));

  player->pause();
  EXPECT_EQ(player->state(), State::Paused);
  player->play();  // resumes, not logged as a new play
  player->stop();
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing},
                                               {State::Playing, State::Paused},
                                               {State::Paused, State::Playing},
                                               {State::Playing, State::Stopped}}));

  // Auto-start off: opening leaves the file stopped until play().
  seen.changes.clear();
  player->setAutoStart(false);
  player->open(first);
  EXPECT_EQ(player->state(), State::Stopped);
  EXPECT_TRUE(seen.changes.empty());
  player->play();
  EXPECT_EQ(player->state(), State::Playing);
  player->stop();
  EXPECT_EQ(logEntries(dir.file("audio.log")),
            (std::vector<std::string>{"play " + first.toStdString(), "play " + second.toStdString(), "stop",
                                      "play " + first.toStdString(), "stop"}));
}

TEST(MediaTransport, AFileThatCannotBePlayedEndsItsPlay) {
  TempDir dir;
  const auto player = makeMediaTransport(TestSwitches{});
  Recorder seen(*player);
  for (const QString& file : {QString::fromStdString(dir.write("junk.mp3", std::string(4096, '\x5a'))),
                              QString::fromStdString(dir.file("gone.mp3"))}) {
    seen.changes.clear();
    player->open(file);
    ASSERT_TRUE(testing::waitUntil([&] { return player->state() == State::Stopped; }, kDeadline)) << file.toStdString();
    EXPECT_EQ(seen.changes.back(), (Change{State::Playing, State::Stopped})) << file.toStdString();
  }
  player->open(QString());  // no file: play() does nothing
  player->play();
  EXPECT_EQ(player->state(), State::Stopped);
}

}  // namespace
}  // namespace langyu::platform
