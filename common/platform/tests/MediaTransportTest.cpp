// The media player with transport controls: what its play state reports
// mean, what the audio log records, and files that cannot be played; over an
// engine the test drives, and over Qt Multimedia with files made here.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/MediaTransport.h"
#include "platform/launch/Spawn.h"
#include "platform/audio/WavFile.h"
#include "testsupport/MissingTool.h"
#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using State = MediaTransport::State;
using Change = std::pair<State, State>;

// Upper limit for waits on real playback. The songs waited for last 0.3 and 0.5 seconds, so a wait
// that reaches it means the expected end never came.
constexpr auto kDeadline = std::chrono::seconds(30);

// Builds a sawtooth at 8000 samples per second. The pattern repeats each 20 samples, which is 400
// Hz, and climbs from 0 * 600 - 6000 = -6000 to 19 * 600 - 6000 = 5400. tone(20) therefore holds
// 160000 samples.
std::string tone(double seconds) {
  std::vector<std::int16_t> samples(static_cast<std::size_t>(8000 * seconds), 0);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>((i % 20) * 600 - 6000);
  return wavFileBytes(samples, 8000, 1);
}

// Cuts the leading time from each log line, so tests compare only what was logged. A time such as
// "2024-05-06 07:08:09" takes 19 characters and the space after it one more, hence 20. A line
// shorter than that makes substr throw std::out_of_range, which fails the test.
std::vector<std::string> logEntries(const std::string& path) {
  std::vector<std::string> out;
  std::istringstream in(TempDir::read(path));
  for (std::string line; std::getline(in, line);) out.push_back(line.substr(20));
  return out;
}

// Keeps the (old, new) pairs in the order they were reported, so a test can check that nothing
// extra came between. The connection captures this object's address, so a recorder has to stay
// where it was built.
struct Recorder {
  std::vector<Change> changes;
  explicit Recorder(MediaTransport& t) {
    QObject::connect(&t, &MediaTransport::playStateChange, [this](State o, State n) { changes.emplace_back(o, n); });
  }
};

// Handles what is already queued and does not wait for time to pass. Several passes let an event
// handled in one pass queue another that is still handled before the test goes on.
void runEvents() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Plays nothing: writes down what it is told, and reports what the test
// makes it report, for any play.
class ScriptedEngine final : public PlayEngine {
 public:
  // Commands in the order they arrived, as plain text, so one comparison checks both the calls and
  // their order.
  std::vector<std::string> told;
  // The number passed with the latest start(). Tests save it before opening another file, so they
  // can later report on behalf of a play that has been replaced.
  quint64 lastPlay = 0;

  // Only the file name is written down, which keeps expectations such as "start first.mp3 1500"
  // independent of the temporary folder's path.
  void start(quint64 play, const QString& path, qint64 fromMs) override {
    lastPlay = play;
    told.push_back("start " + QFileInfo(path).fileName().toStdString() + " " + std::to_string(fromMs));
  }
  void pause() override { told.push_back("pause"); }
  void resume() override { told.push_back("resume"); }
  void seek(qint64 ms) override { told.push_back("seek " + std::to_string(ms)); }
  void stop() override { told.push_back("stop"); }

  // An empty failure text stands for a normal end. The tests look at the transport straight after
  // these reports without running the event loop, so they rely on a report being handled before
  // emit returns.
  void reportEnd(quint64 play, const QString& failure = {}) { emit ended(play, failure); }
  void reportPosition(quint64 play, qint64 ms) { emit positionChanged(play, ms); }
};

// Joins a transport to a scripted engine. The files hold just "ID3", because this engine decodes
// nothing and the transport only needs them to exist. The folder is declared before the transport,
// so it is destroyed after it and outlasts the transport's use of the log and files.
class TransportOverEngine : public ::testing::Test {
 protected:
  TransportOverEngine() {
    auto scripted = std::make_unique<ScriptedEngine>();
    // The pointer has to be taken before the move, which leaves the unique_ptr empty. From then on
    // the engine belongs to the transport, and this pointer is for use only while the transport
    // lives.
    engine = scripted.get();
    transport = makeMediaTransport(std::move(scripted), dir.file("audio.log"));
    first = QString::fromStdString(dir.write("first.mp3", "ID3"));
    second = QString::fromStdString(dir.write("second.mp3", "ID3"));
  }

  TempDir dir;
  ScriptedEngine* engine = nullptr;
  std::unique_ptr<MediaTransport> transport;
  QString first;
  QString second;
};

TEST_F(TransportOverEngine, OnlyTheEndOfThePlayUnderWayEndsItAndOnlyOnce) {
  Recorder seen(*transport);
  transport->open(first);
  const quint64 firstPlay = engine->lastPlay;
  transport->open(second);  // the first file goes without a report
  const quint64 secondPlay = engine->lastPlay;
  // Everything below depends on this: the play number is all that tells a late report about the
  // first file from one about the second.
  ASSERT_NE(firstPlay, secondPlay);

  // The replaced file's late reports change nothing.
  engine->reportEnd(firstPlay, QStringLiteral("无法识别的声音文件"));
  engine->reportPosition(firstPlay, 5000);
  EXPECT_EQ(transport->state(), State::Playing);
  EXPECT_EQ(transport->position(), 0);

  engine->reportPosition(secondPlay, 1200);
  EXPECT_EQ(transport->position(), 1200);
  engine->reportEnd(secondPlay);
  // The same end again: the first report already moved the state to Stopped, so this one must add
  // no change.
  engine->reportEnd(secondPlay);
  // Two opens and four end reports leave just two changes. Replacing the first file shows up as
  // neither a stop nor a second start.
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}, {State::Playing, State::Stopped}}));
  EXPECT_EQ(transport->position(), 0);

  // A play that was stopped is over: its end, reported late, is no second end.
  seen.changes.clear();
  // The second file is still open after its end, so play() starts it again under a new number and
  // writes another "play" line to the log.
  transport->play();
  const quint64 third = engine->lastPlay;
  transport->stop();
  engine->reportEnd(third);
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}, {State::Playing, State::Stopped}}));
  // The log follows what was asked for, not how plays ended: the stop() call is there, while the
  // end the engine reported has no line.
  EXPECT_EQ(logEntries(dir.file("audio.log")),
            (std::vector<std::string>{"play " + first.toStdString(), "play " + second.toStdString(),
                                      "play " + second.toStdString(), "stop"}));
}

// A position set while stopped is kept and handed to the next start, here 1500. One set while
// paused goes to the engine at once as "seek 700", and play() then sends "resume". A second
// "start" there would mean the paused play had been begun afresh.
TEST_F(TransportOverEngine, PauseResumesWherePositionSetWhileStoppedIsWhereThePlayStarts) {
  transport->setAutoStart(false);
  transport->open(first);
  EXPECT_EQ(transport->state(), State::Stopped);
  transport->setPosition(1500);
  transport->play();
  transport->pause();
  transport->setPosition(700);
  transport->play();
  EXPECT_EQ(transport->state(), State::Playing);
  EXPECT_EQ(engine->told, (std::vector<std::string>{"stop", "start first.mp3 1500", "pause", "seek 700", "resume"}));
}

// Even for a missing file, open() first reports Playing, and the end follows only once events run.
// A caller thus never sees its play end while still inside open().
TEST_F(TransportOverEngine, AFileThatIsGoneEndsItsPlayOnceFromTheEventLoop) {
  Recorder seen(*transport);
  transport->open(QString::fromStdString(dir.file("gone.mp3")));
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}}));
  runEvents();
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}, {State::Playing, State::Stopped}}));
  EXPECT_EQ(transport->state(), State::Stopped);

  // Replaced before its end came: the end is stale.
  seen.changes.clear();
  transport->open(QString::fromStdString(dir.file("gone.mp3")));
  // This replaces the missing file while its end is still queued. The transport is already
  // Playing, so no further change is reported, and the queued end must not stop the new play.
  transport->open(first);
  runEvents();
  EXPECT_EQ(transport->state(), State::Playing);
  EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing}}));
}

// Runs on the real engine, chosen by makeMediaTransport from the switches. The log ends up with
// the "play" line alone, since a song reaching its end by itself is not a stop request.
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

// The tones last 20 seconds, so neither file reaches its own end while the test runs, and each
// change recorded comes from a call made here.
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
  // Pausing and resuming leave no lines, and neither does opening with auto-start off. The third
  // "play" comes from the explicit play() after that.
  EXPECT_EQ(logEntries(dir.file("audio.log")),
            (std::vector<std::string>{"play " + first.toStdString(), "play " + second.toStdString(), "stop",
                                      "play " + first.toStdString(), "stop"}));
}

// Files that will not play, made here: each, opened to play at once or
// started later with play(), is a play that ends, once; and the good file
// after it plays to its end.
TEST(MediaTransport, FilesThatCannotBePlayedEndTheirPlayOnceAndSpoilNothingAfterThem) {
  const auto sox = findProgram("sox");
  if (!sox) LANGYU_MISSING_TOOL("sox is needed to make MP3 files");
  TempDir dir;
  const QString song = QString::fromStdString(dir.file("好歌.mp3"));
  // Makes half a second of a 440 Hz sine. QProcess::execute gives a negative value if the program
  // cannot start or crashes, so the test against 0 covers that as well as sox's own errors; the
  // file check covers a success that wrote nothing.
  if (QProcess::execute(QString::fromStdString(*sox), {"-q", "-n", "-r", "22050", "-c", "1", song, "synth", "0.5",
                                                        "sine", "440"}) != 0 ||
      !QFileInfo(song).isFile()) {
    LANGYU_MISSING_TOOL("sox cannot write MP3 here (libsox-fmt-mp3)");
  }
  std::string noise(20 * 1024, '\0');
  // Scrambled but the same on every run; for i = 13 the sum is 207676 and the byte 99. The
  // remainder never exceeds 250, so no byte is 0xFF, with which an MPEG audio frame header has to
  // begin.
  for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + i / 13 * 104729) % 251);
  const struct {
    const char* name;
    std::string bytes;
  } unplayable[] = {
      {"空.mp3", ""},
      {"乱码.mp3", noise},
      {"半截.mp3", TempDir::read(song.toStdString()).substr(0, 200)},  // cut inside its first frame
  };

  const auto player = makeMediaTransport(TestSwitches{});
  Recorder seen(*player);
  // The largest position reported in a round. The good song lasts 500 ms, so passing 250 shows
  // that it really played and was not stopped early.
  qint64 furthest = 0;
  QObject::connect(player.get(), &MediaTransport::positionChanged, [&](qint64 ms) { furthest = std::max(furthest, ms); });
  // As the song player does, the good file is opened as soon as the bad one has ended.
  QString next;
  // Connected after the recorder, and direct slots run in connection order. The recorder thus
  // notes the bad file's Stopped before open() in here reports the next Playing; the other way
  // round the pairs would be recorded out of order.
  QObject::connect(player.get(), &MediaTransport::playStateChange, [&](State, State now) {
    if (now != State::Stopped || next.isEmpty()) return;
    player->setAutoStart(true);
    // The exchange empties next before open() runs, so the Stopped at the end of the good song
    // finds nothing more to open and the chain ends there.
    player->open(std::exchange(next, QString()));
  });
  for (const auto& bad : unplayable) {
    const QString file = QString::fromStdString(dir.write(bad.name, bad.bytes));
    for (const bool autoStart : {true, false}) {
      SCOPED_TRACE(std::string(bad.name) + (autoStart ? " opened" : " started with play()"));
      seen.changes.clear();
      furthest = 0;
      next = song;
      // Set anew each round, because the handler above turns auto-start on for the good song.
      player->setAutoStart(autoStart);
      player->open(file);
      if (!autoStart) player->play();
      // Both conditions are needed: an empty next shows that the good song was opened, and Stopped
      // then shows that it has ended too.
      ASSERT_TRUE(testing::waitUntil([&] { return next.isEmpty() && player->state() == State::Stopped; }, kDeadline));
      EXPECT_EQ(seen.changes, (std::vector<Change>{{State::Stopped, State::Playing},
                                                   {State::Playing, State::Stopped},
                                                   {State::Stopped, State::Playing},
                                                   {State::Playing, State::Stopped}}));
      // A late second report from the failed file would have cut it short.
      EXPECT_GT(furthest, 250) << "the good file after it was cut short";
    }
  }
}

// Auto-start is on by default, yet an empty path starts nothing, either on open() or on the play()
// after it.
TEST(MediaTransport, WithoutAFilePlayDoesNothing) {
  const auto player = makeMediaTransport(TestSwitches{});
  player->open(QString());
  player->play();
  EXPECT_EQ(player->state(), State::Stopped);
}

}  // namespace
}  // namespace langyu::platform
