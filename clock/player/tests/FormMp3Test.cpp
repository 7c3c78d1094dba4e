// The song player: choosing a song, the chaining of the lists, the next song
// at the end, "下一首", restoring the last song, "确定" and "停用", auto-play at
// Clock's start; and a list of real files, some of which will not play,
// played in this process and in the sound helper.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QPointer>
#include <QProcess>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <memory>

#include "platform/launch/Spawn.h"
#include "player/FolderLists.h"
#include "player/FormMp3.h"
#include "player/PlayerWindows.h"
#include "player/SoundHelperProcess.h"
#include "player/tests/FakeTransport.h"
#include "player/tests/PlayerFixture.h"
#include "testsupport/MissingTool.h"
#include "testsupport/Wait.h"

namespace langyu::clock::testing {
namespace {

using State = platform::MediaTransport::State;

class FormMp3Test : public ::testing::Test {
 protected:
  void TearDown() override { delete form; }

  // Loads the player on the folders, with a fake media player.
  FormMp3& load() {
    auto fake = std::make_unique<FakeTransport>();
    player = fake.get();
    form = new FormMp3(folders.program, std::move(fake));
    form->load();
    return *form;
  }

  QPushButton* button(const char* name) const { return form->findChild<QPushButton*>(QString::fromLatin1(name)); }
  QString label() const { return form->findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
  QCheckBox* check1() const { return form->findChild<QCheckBox*>(QStringLiteral("Check1")); }

  void clickSong(int row) {
    SongListBox* list = form->File1();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
  }

  PlayerFolders folders;
  QPointer<FormMp3> form;
  FakeTransport* player = nullptr;
};

TEST_F(FormMp3Test, AChosenSongIsSavedPlayedAndFollowedByTheRestOfTheList) {
  folders.addSongs({"b.MP3", "A.mp3", "c.mp3", "notes.txt"});
  folders.setMp3({{"auto", "1"}});
  load();
  form->show();

  // A folder chosen in Dir1 fills File1, sorted, MP3 files only.
  form->Dir1()->setPath(folders.music);
  ASSERT_EQ(form->File1()->count(), 3);
  EXPECT_EQ(form->File1()->item(1)->text(), QStringLiteral("b.MP3"));

  clickSong(0);
  EXPECT_EQ(player->requests, (QStringList{"open " + folders.song("A.mp3"), "play"}));
  EXPECT_EQ(folders.mp3("File"), folders.song("A.mp3"));  // a folder path longer than 19 bytes, whole
  EXPECT_EQ(folders.mp3("Dir"), folders.music);
  EXPECT_EQ(folders.mp3("ListIndex"), QStringLiteral("0"));
  EXPECT_EQ(folders.mp3("Drive"), form->Drive1()->drive());
  EXPECT_FALSE(folders.mp3("Drive").isEmpty());
  EXPECT_EQ(form->windowTitle(), QStringLiteral("A.mp3"));
  EXPECT_EQ(label(), folders.song("A.mp3"));
  EXPECT_TRUE(form->Timer1()->isActive());
  EXPECT_EQ(form->Timer1()->interval(), 600);

  // The caption scrolls from empty (a blank title, not the program's name
  // that the title bar shows for an empty one) to the whole name; a new song
  // does not reset it.
  QStringList captions;
  for (int i = 0; i < 3; ++i) {
    form->Timer1Timer();
    captions << form->windowTitle();
  }
  EXPECT_EQ(captions, (QStringList{QStringLiteral("\u200B"), "A", "A."}));

  // Clicking the same song again saves it again and starts it again.
  folders.setMp3({{"ListIndex", "7"}});
  player->requests.clear();
  clickSong(0);
  EXPECT_EQ(folders.mp3("ListIndex"), QStringLiteral("0"));
  EXPECT_EQ(player->requests, (QStringList{"open " + folders.song("A.mp3"), "play"}));

  // Its end brings the next song; the lists stay on it.
  player->requests.clear();
  player->finishSong();
  EXPECT_EQ(player->requests, (QStringList{"open " + folders.song("b.MP3"), "play"}));
  EXPECT_EQ(form->File1()->listIndex(), 1);
  EXPECT_EQ(folders.mp3("ListIndex"), QStringLiteral("1"));
  EXPECT_EQ(form->windowTitle(), QStringLiteral("b.MP3"));
  EXPECT_EQ(label(), folders.song("b.MP3"));

  // "下一首" stops the song, and the stop moves on.
  player->requests.clear();
  button("Stop")->click();
  EXPECT_EQ(player->requests, (QStringList{"stop", "open " + folders.song("c.mp3"), "play"}));
  EXPECT_EQ(player->state(), State::Playing);

  // On the last song, nothing follows: neither its end nor "下一首".
  player->requests.clear();
  button("Stop")->click();
  player->finishSong();
  EXPECT_EQ(player->requests, (QStringList{"stop"}));
  EXPECT_EQ(player->state(), State::Stopped);
  EXPECT_EQ(folders.mp3("File"), folders.song("c.mp3"));
}

TEST_F(FormMp3Test, TheLastSongIsRestoredAndPlaysOnlyWithAutoPlay) {
  folders.addSongs({"1.mp3", "2.mp3", "3.mp3"});
  struct Case {
    const char* autoValue;
    bool plays;
  };
  const Case cases[] = {{"1", true}, {"0", false}, {"", false}, {"yes", false}, {"2", false}};
  for (const Case& c : cases) {
    folders.setMp3({{"auto", QString::fromLatin1(c.autoValue)},
                    {"File", folders.song("2.mp3")},
                    {"Drive", QStringLiteral("/no/such/drive")},  // an unknown drive keeps the one shown
                    {"Dir", folders.music},
                    {"ListIndex", QStringLiteral("1")}});
    delete form;
    load();
    SCOPED_TRACE(c.autoValue);
    EXPECT_EQ(form->Dir1()->path(), folders.music);
    EXPECT_EQ(form->File1()->listIndex(), 1);
    EXPECT_EQ(player->fileName(), folders.song("2.mp3"));
    EXPECT_EQ(player->state(), c.plays ? State::Playing : State::Stopped);
    EXPECT_EQ(check1()->isChecked(), c.plays);
    EXPECT_FALSE(form->Timer1()->isActive());  // the caption scrolls once a song is chosen in the window
    EXPECT_FALSE(form->isVisible());
  }

  // Without auto-play, the player's own play button starts the restored song;
  // from the next song on, songs start by themselves.
  ASSERT_EQ(player->state(), State::Stopped);
  form->findChild<QWidget*>(QStringLiteral("MediaPlayer1"))->findChild<QAbstractButton*>(QStringLiteral("play"))->click();
  EXPECT_EQ(player->state(), State::Playing);
  player->requests.clear();
  player->finishSong();
  EXPECT_EQ(player->requests, (QStringList{"open " + folders.song("3.mp3"), "play"}));
}

TEST_F(FormMp3Test, NothingIsRestoredWhenTheSavedSongIsGoneOrItsPlaceIsNotInTheList) {
  folders.addSongs({"1.mp3"});
  struct Case {
    const char* name;
    QString file;
    QString listIndex;
  };
  const Case cases[] = {
      {"missing file", folders.song("gone.mp3"), QStringLiteral("0")},
      {"empty file", QString(), QStringLiteral("0")},
      {"index past the list", folders.song("1.mp3"), QStringLiteral("5")},
      {"index not a number", folders.song("1.mp3"), QStringLiteral("x")},
  };
  for (const Case& c : cases) {
    folders.setMp3({{"auto", "1"}, {"File", c.file}, {"Dir", folders.music}, {"ListIndex", c.listIndex}});
    delete form;
    load();
    EXPECT_TRUE(player->fileName().isEmpty()) << c.name;
    EXPECT_EQ(form->File1()->listIndex(), -1) << c.name;
  }
}

TEST_F(FormMp3Test, AutoPlayBoxWritesItsKeyInTheSameSection) {
  folders.setMp3({{"auto", "0"}});
  load();
  check1()->click();
  EXPECT_EQ(folders.mp3("auto"), QStringLiteral("1"));
  check1()->click();
  EXPECT_EQ(folders.mp3("auto"), QStringLiteral("0"));
  // Written as "mp3", read as "Mp3": one section, one key.
  const QString text = QString::fromUtf8(
      langyu::testing::TempDir::read((folders.program + QStringLiteral("/save.ini")).toStdString()).c_str());
  EXPECT_EQ(text.count(QStringLiteral("auto="), Qt::CaseInsensitive), 1) << text.toStdString();
}

TEST_F(FormMp3Test, OkHidesAndPlaysOnStopUnloadsAndEndsTheMusic) {
  folders.addSongs({"1.mp3", "2.mp3"});
  folders.setMp3({{"auto", "1"}, {"File", folders.song("1.mp3")}, {"Dir", folders.music}, {"ListIndex", "0"}});
  PlayerWindows windows(folders.program, [this] {
    auto fake = std::make_unique<FakeTransport>();
    player = fake.get();
    return fake;
  });

  // Clock's start with auto-play: loaded hidden, playing the last song.
  windows.autoPlayAtStart();
  ASSERT_TRUE(windows.songPlayer());
  EXPECT_FALSE(windows.songPlayer()->isVisible());
  EXPECT_EQ(player->state(), State::Playing);

  // The menu command shows the same window, still playing.
  FormMp3* first = windows.songPlayer();
  windows.openSongPlayer();
  EXPECT_EQ(windows.songPlayer(), first);
  EXPECT_TRUE(first->isVisible());
  first->findChild<QPushButton*>(QStringLiteral("Command2"))->click();  // "确定"
  EXPECT_FALSE(first->isVisible());
  EXPECT_EQ(player->state(), State::Playing);
  windows.openSongPlayer();
  EXPECT_TRUE(first->isVisible());

  // "停用": the music ends, the next song does not start, the window goes.
  player->requests.clear();
  first->findChild<QPushButton*>(QStringLiteral("Command3"))->click();
  EXPECT_EQ(player->requests, (QStringList{"stop"}));
  ASSERT_TRUE(langyu::testing::waitUntil([&] {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return !windows.songPlayer();
  }));

  // The next opening loads it afresh from save.ini.
  windows.openSongPlayer();
  ASSERT_TRUE(windows.songPlayer());
  EXPECT_NE(player, nullptr);
  EXPECT_EQ(player->fileName(), folders.song("1.mp3"));
}

TEST_F(FormMp3Test, WithoutAutoPlayClockStartsNoPlayer) {
  for (const char* value : {"0", "", "true"}) {
    folders.setMp3({{"auto", QString::fromLatin1(value)}});
    PlayerWindows windows(folders.program, [] { return std::make_unique<FakeTransport>(); });
    windows.autoPlayAtStart();
    EXPECT_FALSE(windows.songPlayer()) << value;
  }
}

// A list of songs made here, good ones and files that will not play, played
// by the real media player in this process and in the sound helper as Clock
// plays them.
enum class Engine { InProcess, SoundHelper };

class FormMp3Playback : public ::testing::TestWithParam<Engine> {
 protected:
  void SetUp() override {
    const auto sox = platform::findProgram("sox");
    if (!sox) LANGYU_MISSING_TOOL("sox is needed to make MP3 files");
    for (const QString& name : {kGood[0], kGood[1], kGood[2]}) {
      const QString path = folders.song(name);
      const int status = QProcess::execute(QString::fromStdString(*sox),
                                           {"-q", "-n", "-r", "22050", "-c", "1", path, "synth", "0.6", "sine", "523"});
      if (status != 0 || !QFileInfo(path).isFile()) LANGYU_MISSING_TOOL("sox cannot write MP3 here (libsox-fmt-mp3)");
    }
    std::string noise(20 * 1024, '\0');
    for (std::size_t i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + i / 13 * 104729) % 251);
    write(QStringLiteral("b空.mp3"), "");
    write(QStringLiteral("d乱码.mp3"), noise);
    write(QStringLiteral("e半截.mp3"), langyu::testing::TempDir::read(folders.song(kGood[0]).toStdString()).substr(0, 200));
  }

  void write(const QString& name, const std::string& bytes) {
    QFile file(folders.song(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
  }

  std::unique_ptr<PlayerWindows> playerWindows() {
    if (GetParam() == Engine::InProcess) {
      TestSwitches switches;
      switches.audioLog = audioLog;
      return std::make_unique<PlayerWindows>(folders.program, switches);
    }
    return std::make_unique<PlayerWindows>(folders.program, [this] {
      return platform::makeMediaTransport(std::make_unique<SoundHelperProcess>(QStringLiteral(CLOCK_SOUND_PROGRAM)),
                                          audioLog);
    });
  }

  // The plays in the audio log.
  QStringList plays() const {
    QStringList out;
    for (const QString& line :
         QString::fromStdString(langyu::testing::TempDir::read(audioLog)).split(u'\n', Qt::SkipEmptyParts)) {
      if (line.mid(20).startsWith(u"play ")) out << line.mid(20);  // after the time
    }
    return out;
  }

  // How far each file played, by its name.
  void followPositions(FormMp3& form) {
    QObject::connect(&form.MediaPlayer1(), &platform::MediaTransport::positionChanged, &form, [this, &form](qint64 ms) {
      qint64& furthest = furthestPlayed[QFileInfo(form.MediaPlayer1().fileName()).fileName()];
      furthest = std::max(furthest, ms);
    });
  }

  bool waitForTheEnd(FormMp3& form, int lastIndex) {
    return langyu::testing::waitUntil(
        [&] { return form.File1()->listIndex() == lastIndex && form.MediaPlayer1().state() == State::Stopped; },
        std::chrono::seconds(60));
  }

  QAbstractButton* transportButton(FormMp3& form, const char* name) {
    return form.findChild<QWidget*>(QStringLiteral("MediaPlayer1"))->findChild<QAbstractButton*>(QString::fromLatin1(name));
  }

  const QString kGood[3] = {QStringLiteral("a.mp3"), QStringLiteral("c第二首.mp3"), QStringLiteral("f.mp3")};
  PlayerFolders folders;
  std::string audioLog = folders.dir.file("audio.log");
  std::map<QString, qint64> furthestPlayed;
};

TEST_P(FormMp3Playback, FilesThatWillNotPlayCountAsEndedOnceAndTheListGoesOn) {
  folders.setMp3({{"auto", "1"}});
  const auto windows = playerWindows();
  windows->openSongPlayer();
  FormMp3* form = windows->songPlayer();
  followPositions(*form);
  form->Dir1()->setPath(folders.music);
  ASSERT_EQ(form->File1()->count(), 6);
  form->File1()->setListIndex(0);

  ASSERT_TRUE(waitForTheEnd(*form, 5)) << plays().join(u'\n').toStdString();
  QStringList expected;
  for (const char* name : {"a.mp3", "b空.mp3", "c第二首.mp3", "d乱码.mp3", "e半截.mp3", "f.mp3"}) {
    expected << "play " + folders.song(QString::fromUtf8(name));
  }
  EXPECT_EQ(plays(), expected);
  // Each good song played on, not cut short by what a bad file before it reported.
  for (const QString& good : kGood) EXPECT_GT(furthestPlayed[good], 300) << good.toStdString();
  EXPECT_TRUE(transportButton(*form, "play")->isEnabled());
  EXPECT_FALSE(transportButton(*form, "stop")->isEnabled());
}

TEST_P(FormMp3Playback, AnEmptyFileStartedWithPlayEndsAndTheNextSongPlays) {
  folders.setMp3({{"auto", "0"}, {"File", folders.song("b空.mp3")}, {"Dir", folders.music}, {"ListIndex", "1"}});
  const auto windows = playerWindows();
  windows->openSongPlayer();
  FormMp3* form = windows->songPlayer();
  followPositions(*form);
  ASSERT_EQ(form->File1()->listIndex(), 1);
  ASSERT_EQ(form->MediaPlayer1().state(), State::Stopped);

  transportButton(*form, "play")->click();
  ASSERT_TRUE(langyu::testing::waitUntil([&] { return form->File1()->listIndex() == 2; }, std::chrono::seconds(30)))
      << plays().join(u'\n').toStdString();
  EXPECT_EQ(form->windowTitle(), kGood[1]);
  ASSERT_TRUE(waitForTheEnd(*form, 5)) << plays().join(u'\n').toStdString();
  EXPECT_EQ(plays().mid(0, 2), (QStringList{"play " + folders.song("b空.mp3"), "play " + folders.song(kGood[1])}));
  EXPECT_GT(furthestPlayed[kGood[1]], 300);
}

INSTANTIATE_TEST_SUITE_P(Engines, FormMp3Playback, ::testing::Values(Engine::InProcess, Engine::SoundHelper),
                         [](const auto& info) { return info.param == Engine::InProcess ? "InProcess" : "SoundHelper"; });

}  // namespace
}  // namespace langyu::clock::testing
