// The music list's numbering (pick, 删除, 播放) and how it is loaded from and
// saved to scr.ini.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "IniSettings.h"
#include "config/MusicList.h"
#include "testsupport/TempDir.h"

namespace langyu::lumora {
namespace {

using langyu::testing::TempDir;

// Fills the list by appending alone, so no pick has been made yet and a deletion works with the
// starting number.
MusicList listOf(const QStringList& paths) {
  MusicList list;
  for (const QString& path : paths) list.append(path);
  return list;
}

TEST(MusicListNumbers, DeleteBeforeAnyPickTakesTheFirstEntryAndKeepsTheNumberForTheNext) {
  MusicList list = listOf({"a.mp3", "b.wav", "c.mid"});
  EXPECT_TRUE(list.removeSelected().removed);
  EXPECT_EQ(list.entries(), QStringList({"b.wav", "c.mid"}));
  EXPECT_TRUE(list.removeSelected().removed);  // the entry that moved into place 0
  EXPECT_EQ(list.entries(), QStringList({"c.mid"}));
}

// Deleting leaves the picked number where it is. With 2 picked in a, b, c, d the first deletion
// takes c, d moves up to place 2 and goes next, and then 2 lies past the end of the two entries
// left.
TEST(MusicListNumbers, SecondDeleteTakesTheEntryThatMovedUpAndNothingPastTheEnd) {
  MusicList list = listOf({"a", "b", "c", "d"});
  list.pick(2);
  EXPECT_TRUE(list.removeSelected().removed);
  EXPECT_TRUE(list.removeSelected().removed);
  EXPECT_EQ(list.entries(), QStringList({"a", "b"}));
  EXPECT_FALSE(list.removeSelected().removed);  // number 2 names no entry now
  EXPECT_EQ(list.entries(), QStringList({"a", "b"}));
  list.pick(-1);  // a pick that left no selection
  EXPECT_FALSE(list.removeSelected().removed);
}

// The playing number names a place, so it has to shift when an entry before it goes: "c" plays at
// 2, deleting place 0 moves it to 1 and the player goes on. Deleting place 1 then removes the
// playing entry itself, which is reported so that the caller can stop the player.
TEST(MusicListNumbers, PlayingNumberFollowsItsEntryAndItsDeletionStopsThePlayer) {
  MusicList list = listOf({"a", "b", "c", "d"});
  list.pick(2);
  const MusicList::PlayRequest request = list.startPlaying();
  EXPECT_TRUE(request.valid);
  EXPECT_EQ(request.path, "c");
  list.pick(0);
  EXPECT_FALSE(list.removeSelected().stopThePlayer);
  EXPECT_EQ(list.playingNumber(), 1);  // "c" moved to 1
  list.pick(1);
  const MusicList::Removal removal = list.removeSelected();
  EXPECT_TRUE(removal.removed);
  EXPECT_TRUE(removal.stopThePlayer);
  list.pick(5);
  EXPECT_FALSE(list.startPlaying().valid);
  // A number outside the list gives an invalid request, yet it is still taken over as the playing
  // number.
  EXPECT_EQ(list.playingNumber(), 5);
}

// After clearing, both numbers are still 1 although the list is empty, so they have to be checked
// against the list before they are used as an index.
TEST(MusicListNumbers, ClearKeepsTheNumbers) {
  MusicList list = listOf({"a", "b"});
  list.pick(1);
  list.startPlaying();
  list.clear();
  EXPECT_TRUE(list.entries().isEmpty());
  EXPECT_EQ(list.selectedNumber(), 1);
  EXPECT_EQ(list.playingNumber(), 1);
}

// Keeps scr.ini as a real file in a temporary folder, while the music files exist only as names in
// present_. The exists_ callback looks into present_ when it is called, so a test may fill or
// change the set at a later point.
class MusicListFile : public ::testing::Test {
 protected:
  QString ini() const { return QString::fromStdString(dir_.file("scr.ini")); }
  void writeIni(const std::string& text) { dir_.write("scr.ini", text); }
  QString read(const QString& key) const { return IniSettings(ini()).readString("song", key, "<none>"); }

  std::set<QString> present_;
  FileExists exists_ = [this](const QString& path) { return present_.count(path) > 0; };
  TempDir dir_;
};

TEST_F(MusicListFile, LoadingSkipsMissingFilesRefreshesUpToHowAndKeepsLaterEntries) {
  present_ = {"/m/a.mp3", "/m/c.wav", "/m/new.mid"};
  writeIni("[song]\r\nhow=3\r\nsong0=/m/a.mp3\r\nsong1=/m/gone.mp3\r\nsong2=/m/c.wav\r\n");
  MusicList list;
  list.loadFrom(IniSettings(ini()), exists_);
  // The missing entry leaves no gap in the list: c.wav moves up to place 1.
  EXPECT_EQ(list.entries(), QStringList({"/m/a.mp3", "/m/c.wav"}));
  // The counter runs to the count 3, not to the two entries that were loaded.
  EXPECT_EQ(list.stepCounter(), 3);

  list.append("/m/x.mp3");
  list.append("/m/y.mp3");
  writeIni("[song]\r\nhow=1\r\nsong0=/m/new.mid\r\n");
  // A counter that already stands at the count refreshes nothing, so it is put back before the
  // second load. With how=1 that load then replaces place 0 and leaves places 1 to 3 alone.
  list.restartSteps();
  list.loadFrom(IniSettings(ini()), exists_);
  EXPECT_EQ(list.entries(), QStringList({"/m/new.mid", "/m/c.wav", "/m/x.mp3", "/m/y.mp3"}));
}

// The count comes from the file and can be as large as 2147483647, so loading has to go by the
// keys present instead of trying every number. The entries come out in the order of their numbers,
// not of their lines: 2, 3, 1000000. A count of 5 admits numbers 0 to 4, which is why song4 is
// taken and song5 is not.
TEST_F(MusicListFile, AHugeCountReadsOnlyTheSongKeysThatAreThere) {
  // "/m/1" and "/m/9" are listed as present so that the last case leaves them out because of their
  // keys and not because the files are missing.
  present_ = {"/m/0", "/m/1", "/m/2", "/m/3", "/m/7", "/m/9"};
  struct Case {
    const char* what;
    std::string ini;
    QStringList entries;
    int steps;  // where the step counter ends: at the count
  } cases[] = {
      {"the largest count, two songs", "[song]\r\nhow=2147483647\r\nsong0=/m/0\r\nsong1=/m/1\r\n", {"/m/0", "/m/1"},
       2147483647},
      {"keys as the file's engine matches them: any case, blanks, far apart, out of order",
       "[song]\nhow=0x7FFFFFFF\n  SONG3 =/m/3\nsong1000000=/m/7\nSong2=/m/2\n", {"/m/2", "/m/3", "/m/7"}, 2147483647},
      {"keys that are not the list's: another section, a leading zero, past the count, a later [song]",
       "[other]\nsong0=/m/9\n[song]\nhow=5\nsong01=/m/1\nsong5=/m/9\nsong4=/m/3\n[song]\nsong3=/m/9\n", {"/m/3"}, 5},
  };
  for (const Case& c : cases) {
    writeIni(c.ini);
    MusicList list;
    list.loadFrom(IniSettings(ini()), exists_);
    EXPECT_EQ(list.entries(), c.entries) << c.what;
    EXPECT_EQ(list.stepCounter(), c.steps) << c.what;
  }
}

TEST_F(MusicListFile, SaveDeletesTheOldKeysFirstWritesExistingFilesAndLeavesKeysOfALongerList) {
  writeIni("[song]\r\nhow=5\r\nsong0=/old/0\r\nsong1=/old/1\r\nsong2=/old/2\r\nsong3=/old/3\r\nsong4=/old/4\r\n");
  present_ = {"/m/a.mp3", "/m/c.wav"};
  MusicList list = listOf({"/m/a.mp3", "/m/gone.mp3", "/m/c.wav"});
  IniSettings settings(ini());
  // The list has three entries, so song0 to song2 are deleted and rewritten. An entry keeps its
  // place number, which leaves a gap at song1 for the missing file.
  list.saveTo(settings, exists_);
  EXPECT_EQ(read("song0"), "/m/a.mp3");
  EXPECT_EQ(read("song1"), "<none>");  // the old key is gone, no new one for a missing file
  EXPECT_EQ(read("song2"), "/m/c.wav");
  EXPECT_EQ(read("song3"), "/old/3");  // beyond the new length: left, never read
  EXPECT_EQ(read("song4"), "/old/4");
  // Saving moves the counter to the list's length. The load below finds it at the count 3 already
  // and so reads none of the changed keys.
  EXPECT_EQ(list.stepCounter(), 3);

  // The opening right after a save refreshes nothing, whatever the file says.
  writeIni("[song]\r\nhow=3\r\nsong0=/m/c.wav\r\nsong1=/m/c.wav\r\nsong2=/m/c.wav\r\n");
  list.loadFrom(IniSettings(ini()), exists_);
  // The missing file was left out of the saved keys but stays in the list in memory.
  EXPECT_EQ(list.entries(), QStringList({"/m/a.mp3", "/m/gone.mp3", "/m/c.wav"}));
}

// The folder stays writable here; the read-only mode of the file itself has to be enough for the
// save to be refused.
TEST_F(MusicListFile, RefusedWriteThrows) {
  writeIni("[song]\r\nhow=0\r\n");
  ::chmod(dir_.file("scr.ini").c_str(), 0444);
  present_ = {"/m/a.mp3"};
  MusicList list = listOf({"/m/a.mp3"});
  IniSettings settings(ini());
  EXPECT_THROW(list.saveTo(settings, exists_), IniWriteError);
}

}  // namespace
}  // namespace langyu::lumora
