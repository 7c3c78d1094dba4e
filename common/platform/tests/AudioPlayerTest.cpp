/*
 * Plays small generated sounds through MediaAudioPlayer and checks its signals, its playing state
 * and its log. Each test makes its input, usually as files in a TempDir, and connects an Ends to
 * the player before the first play, so that no report is missed. Natural ends and decoding
 * failures arrive later and are waited for up to kDeadline, while the effects of stop() and of a
 * replacing play are checked at once.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
#include <vector>

#include "ChildProcess.h"
#include "platform/audio/MediaAudioPlayer.h"
#include "platform/launch/Spawn.h"
#include "platform/audio/WavFile.h"
#include "testsupport/MissingTool.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using End = AudioPlayer::End;

// A generous limit for slow machines, not an expected duration: the tones that are waited for last
// 0.3 seconds or less.
constexpr auto kDeadline = std::chrono::seconds(30);

// One channel of a 440 Hz sine with a peak of 8000, well inside the 16-bit range. For example,
// 0.25 seconds at 16000 Hz gives 4000 samples.
std::vector<std::int16_t> tone(int sampleRate, double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(sampleRate * seconds));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * static_cast<double>(i) / sampleRate));
  }
  return samples;
}

// A format-0 MIDI file with one short note.
std::string oneNoteMidi() {
  // The explicit lengths are needed because the data contains zero bytes, at which a plain C
  // string would end.
  const std::string track = std::string("\x00\x90\x3c\x60", 4) + std::string("\x60\x80\x3c\x40", 4) +
                            std::string("\x00\xff\x2f\x00", 4);
  std::string midi = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14) + "MTrk";
  // The chunk length is four bytes, highest first. Only the last one is filled from the size, here
  // 12, so the track must stay below 256 bytes.
  midi += std::string("\x00\x00\x00", 3) + static_cast<char>(track.size());
  return midi + track;
}

// Records what a player reports.
struct Ends {
  std::vector<End> ends;
  QStringList failures;
  // The connected lambdas hold `this`, so an Ends must not be copied or moved while the player can
  // still report.
  explicit Ends(AudioPlayer& player) {
    QObject::connect(&player, &AudioPlayer::finished, [this](End e) { ends.push_back(e); });
    QObject::connect(&player, &AudioPlayer::failed, [this](const QString& why) { failures << why; });
  }
};

// Returns the log's lines without their first 20 characters, so that tests compare only the text
// from "play" or "stop" on. A line of 20 characters or fewer is kept whole.
std::vector<std::string> logEntries(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(TempDir::read(path));
  for (std::string line; std::getline(in, line);) out.push_back(line.size() > 20 ? line.substr(20) : line);
  return out;
}

TEST(MediaAudioPlayer, AFilePlaysToItsEndAndIsLogged) {
  TempDir dir;
  // The space in the name checks that a path with blanks is both played and logged unchanged.
  const std::string wav = dir.write("chime 1.wav", wavFileBytes(tone(22050, 0.3), 22050, 1));
  const std::string mid = dir.write("tune.mid", oneNoteMidi());
  MediaAudioPlayer player(dir.file("audio.log"));
  Ends seen(player);

  for (const std::string& file : {wav, mid}) {
    // The same player plays both files; without clearing, the second wait would be satisfied by
    // the first file's end.
    seen.ends.clear();
    ASSERT_TRUE(player.play(QString::fromStdString(file))) << player.lastError().toStdString();
    EXPECT_TRUE(player.isPlaying());
    ASSERT_TRUE(testing::waitUntil([&] { return !seen.ends.empty(); }, kDeadline)) << file;
    EXPECT_EQ(seen.ends, std::vector<End>{End::Completed}) << file << " " << seen.failures.join(", ").toStdString();
    EXPECT_FALSE(player.isPlaying());
  }
  EXPECT_EQ(logEntries(dir.file("audio.log")), (std::vector<std::string>{"play " + wav, "play " + mid}));
}

TEST(MediaAudioPlayer, Mp3PlaysToItsEnd) {
  TempDir dir;
  const auto sox = findProgram("sox");
  if (!sox) LANGYU_MISSING_TOOL("sox is needed to make an mp3");
  const std::string mp3 = dir.file("song.mp3");
  testing::ChildProcess maker({*sox, "-n", "-r", "44100", "-c", "1", mp3, "synth", "0.3", "sine", "440"}, {}, true);
  const auto status = maker.wait(kDeadline);
  // An exit status of zero is not enough: the file must exist as well. Any failure here is put
  // down to the tool, not to the player.
  if (!status || *status != 0 || !std::filesystem::exists(mp3)) {
    LANGYU_MISSING_TOOL("sox cannot write mp3 here (libsox-fmt-mp3)");
  }
  MediaAudioPlayer player;
  Ends seen(player);
  ASSERT_TRUE(player.play(QString::fromStdString(mp3)));
  ASSERT_TRUE(testing::waitUntil([&] { return !seen.ends.empty(); }, kDeadline));
  EXPECT_EQ(seen.ends, std::vector<End>{End::Completed}) << seen.failures.join(", ").toStdString();
}

TEST(MediaAudioPlayer, StopAndANewPlayCutThePlayShort) {
  TempDir dir;
  // Twenty seconds is long enough that this sound does not end by itself before the test cuts it
  // short.
  const std::string longWav = dir.write("long.wav", wavFileBytes(tone(8000, 20), 8000, 1));
  const std::string shortWav = dir.write("short.wav", wavFileBytes(tone(8000, 0.2), 8000, 1));
  MediaAudioPlayer player(dir.file("audio.log"));
  Ends seen(player);

  ASSERT_TRUE(player.play(QString::fromStdString(longWav)));
  player.stop();
  // Checked without waiting: stop() has to report the end before it returns.
  EXPECT_EQ(seen.ends, std::vector<End>{End::Stopped});
  EXPECT_FALSE(player.isPlaying());
  player.stop();  // nothing playing: logged, no signal
  EXPECT_EQ(seen.ends.size(), 1u);

  ASSERT_TRUE(player.play(QString::fromStdString(longWav)));
  ASSERT_TRUE(player.play(QString::fromStdString(shortWav)));
  // The first Stopped comes from stop() above, the second from the short file replacing the long
  // one, again before play() returns.
  EXPECT_EQ(seen.ends, (std::vector<End>{End::Stopped, End::Stopped}));
  ASSERT_TRUE(testing::waitUntil([&] { return seen.ends.size() == 3; }, kDeadline));
  EXPECT_EQ(seen.ends.back(), End::Completed);
  // Both "stop" entries come from the explicit calls. A play that replaces another logs only its
  // own "play" line.
  EXPECT_EQ(logEntries(dir.file("audio.log")),
            (std::vector<std::string>{"play " + longWav, "stop", "stop", "play " + longWav, "play " + shortWav}));
}

TEST(MediaAudioPlayer, MissingAndUndecodableFilesAreReportedNotFatal) {
  TempDir dir;
  MediaAudioPlayer player;
  Ends seen(player);

  const QString missing = QString::fromStdString(dir.file("gone.wav"));
  // A missing file is refused by play() itself, with the reason in lastError(), and so is an empty
  // path.
  EXPECT_FALSE(player.play(missing));
  EXPECT_EQ(player.lastError(), QStringLiteral("找不到文件：") + missing);
  EXPECT_FALSE(player.isPlaying());
  EXPECT_FALSE(player.play(QString()));

  // The next sound starts as soon as the failure is told: what the failed
  // file still reports reaches neither its play nor the next one.
  const std::string junk = dir.write("junk.mp3", std::string(4096, '\x5a'));
  const std::string wav = dir.write("after.wav", wavFileBytes(tone(8000, 0.3), 8000, 1));
  QString lastError;
  QObject::connect(&player, &AudioPlayer::finished, [&](End end) {
    // Only the failure starts the next sound; without this return the completed one would start
    // itself again.
    if (end != End::Failed) return;
    // Read before the next play starts, so that the text checked below belongs to the junk file.
    lastError = player.lastError();
    player.play(QString::fromStdString(wav));
  });
  // The file exists, so play() accepts it; that it is no sound shows only later, through the
  // signals.
  ASSERT_TRUE(player.play(QString::fromStdString(junk)));
  ASSERT_TRUE(testing::waitUntil([&] { return seen.ends.size() == 2; }, kDeadline));
  // The two plays refused at the start have added nothing here: a refusal is told by the return
  // value and emits neither finished nor failed.
  EXPECT_EQ(seen.ends, (std::vector<End>{End::Failed, End::Completed}));
  EXPECT_EQ(seen.failures.size(), 1);
  EXPECT_FALSE(lastError.isEmpty());
}

TEST(MediaAudioPlayer, PcmPlaysToItsEnd) {
  MediaAudioPlayer player;
  Ends seen(player);
  // Samples go straight from memory to the player, with no file and no WAV header; rate and
  // channel count are passed beside them.
  ASSERT_TRUE(player.playPcm(tone(16000, 0.25), 16000, 1));
  ASSERT_TRUE(testing::waitUntil([&] { return !seen.ends.empty(); }, kDeadline));
  EXPECT_EQ(seen.ends, std::vector<End>{End::Completed});
}

}  // namespace
}  // namespace langyu::platform
