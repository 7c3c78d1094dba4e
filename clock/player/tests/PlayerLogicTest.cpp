// The song player's plain logic.
#include <gtest/gtest.h>

#include <QDir>
#include <QStringList>

#include <vector>

#include "player/CaptionScroll.h"
#include "player/Drives.h"
#include "player/SongFolder.h"
#include "testsupport/TempDir.h"

namespace langyu::clock {
namespace {

using langyu::testing::TempDir;

// The scroll keeps its position between calls, so a second call with the same object goes on where
// the first one stopped.
QStringList captions(CaptionScroll& scroll, int ticks) {
  QStringList out;
  for (int i = 0; i < ticks; ++i) out << scroll.tick();
  return out;
}

TEST(CaptionScroll, GrowsOneCharacterPerTickAndStartsAgainEmpty) {
  struct Case {
    const char* name;
    QString text;
    int ticks;
    QStringList expected;
  };
  // U+1F3B5 takes two UTF-16 units in a QString. A scroll that counted units instead of characters
  // would show half of it on the third tick.
  const QString emoji = QString::fromUcs4(U"歌\U0001F3B5.mp3");
  const Case cases[] = {
      {"ascii, two cycles", QStringLiteral("ab"), 7, {"", "a", "ab", "", "a", "ab", ""}},
      {"chinese", QStringLiteral("春天.mp3"), 8,
       {"", "春", "春天", "春天.", "春天.m", "春天.mp", "春天.mp3", ""}},
      {"a character outside the basic plane stays whole", emoji, 3,
       {"", "歌", QString::fromUcs4(U"歌\U0001F3B5")}},
      {"empty text", QString(), 3, {"", "", ""}},
  };
  for (const Case& c : cases) {
    CaptionScroll scroll;
    scroll.setText(c.text);
    EXPECT_EQ(captions(scroll, c.ticks), c.expected) << c.name;
  }

  // Ten characters: a cycle of eleven ticks, the first one empty.
  CaptionScroll ten;
  ten.setText(QStringLiteral("0123456789"));
  // Twenty-two ticks are two whole cycles: index 0 is empty, index 10 holds all ten characters,
  // and index 11 is empty again.
  const QStringList cycle = captions(ten, 22);
  EXPECT_EQ(cycle[0], QString());
  EXPECT_EQ(cycle[10], QStringLiteral("0123456789"));
  EXPECT_EQ(cycle.mid(11), cycle.mid(0, 11));
}

TEST(CaptionScroll, ANewSongKeepsThePosition) {
  CaptionScroll scroll;
  scroll.setText(QStringLiteral("abcdef"));
  captions(scroll, 5);  // the next caption would be "abcde"
  // The position stays at 5, beyond the three characters of the new text. The next tick therefore
  // shows all of "xyz", and the one after it starts over with nothing.
  scroll.setText(QStringLiteral("xyz"));
  EXPECT_EQ(captions(scroll, 3), (QStringList{"xyz", "", "x"}));  // past its end: whole, then again from none
}

TEST(SongFolder, ListsMp3FilesOfAnyCaseSortedWithoutRegardToCase) {
  TempDir dir;
  // Four of these must be left out: "a.txt" and "x.mp3.wav" end otherwise, "mp3" has no extension,
  // and ".hidden.mp3" is a hidden file. The directory "folder.mp3" made below must not be listed
  // either, although its name fits.
  for (const char* name : {"b.MP3", "A.mp3", "c.Mp3", "a.txt", "mp3", "x.mp3.wav", ".hidden.mp3", "春.mp3", "爱.mp3",
                           "Zeta.mp3", "alpha.mp3"}) {
    dir.write(name, "ID3");
  }
  QDir(QString::fromStdString(dir.path().string())).mkdir(QStringLiteral("folder.mp3"));
  // 爱 (ai) comes before 春 (chun) by pinyin; by code point, U+7231 against U+6625, they would stand
  // the other way round.
  EXPECT_EQ(songFileNames(QString::fromStdString(dir.path().string())),
            (QStringList{"A.mp3", "alpha.mp3", "b.MP3", "c.Mp3", "Zeta.mp3", "爱.mp3", "春.mp3"}));
  EXPECT_TRUE(songFileNames(QString::fromStdString(dir.file("missing"))).isEmpty());
}

TEST(SongFolder, OrderIsTotalAndFoldsCase) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  };
  // Names that differ only in case still have a fixed order, "A.mp3" before "a.mp3", while a name
  // is never less than itself. Compared without folding, the full-width Ｂ (U+FF22) would come
  // before ａ (U+FF41), so that row fails if only ASCII letters are folded.
  const Case cases[] = {
      {"apple.mp3", "Banana.mp3", true},  {"Banana.mp3", "apple.mp3", false}, {"A.mp3", "a.mp3", true},
      {"a.mp3", "A.mp3", false},          {"a.mp3", "a.mp3", false},          {"Ｂ.mp3", "ａ.mp3", false},  // full-width letters fold too
      {"阿.mp3", "爸.mp3", true},  // pinyin order: a before ba
  };
  for (const Case& c : cases) {
    EXPECT_EQ(songNameLess(QString::fromUtf8(c.a), QString::fromUtf8(c.b)), c.less) << c.a << " < " << c.b;
  }
  // The root already ends in a slash, so joining must not add a second one.
  EXPECT_EQ(songPath(QStringLiteral("/"), QStringLiteral("a.mp3")), QStringLiteral("/a.mp3"));
  EXPECT_EQ(songPath(QStringLiteral("/music"), QStringLiteral("a.mp3")), QStringLiteral("/music/a.mp3"));
}

TEST(Drives, HomeRootAndMountedVolumes) {
  // The table mixes what must be shown with what must not: system mounts, a file as mount point
  // (/etc/hosts), /mnt/data twice, and /home/user, which is already listed as the home folder. The
  // mount table writes a space as the octal escape \040, which has to be decoded in the result.
  const QString table = QStringLiteral(
      "proc /proc proc rw 0 0\n"
      "/dev/sda2 / ext4 rw 0 0\n"
      "/dev/sda1 /boot/efi vfat rw 0 0\n"
      "tmpfs /run tmpfs rw 0 0\n"
      "/dev/sdb1 /media/user/MY\\040STICK vfat rw 0 0\n"
      "/dev/loop3 /snap/core/1 squashfs ro 0 0\n"
      "/dev/sda2 /etc/hosts ext4 rw 0 0\n"
      "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
      "/dev/sdc1 /mnt/data ext4 rw 0 0\n"
      "/dev/sda3 /home/user ext4 rw 0 0\n");
  // Stands in for the file system, so the outcome does not depend on the folders of the machine
  // that runs the test.
  const auto isFolder = [](const QString& p) { return p != QStringLiteral("/etc/hosts"); };
  const std::vector<Drive> drives = drivesFromMounts(table, QStringLiteral("/home/user"), isFolder);
  const std::vector<Drive> expected = {{"/home/user", "/home/user"},
                                       {"/", "/"},
                                       {"/media/user/MY STICK", "/media/user/MY STICK"},
                                       {"/mnt/data", "/mnt/data"}};
  EXPECT_EQ(drives, expected);

  // A drive text saved whole and read back with 20 bytes finds its drive.
  struct Find {
    const char* stored;
    int index;
  };
  // "/media/user/MY STICK" is 20 bytes long, and a read with size 20 keeps 19 of them, which drops
  // the K. "/mnt" is merely the beginning of a drive whose 9 bytes would have fitted whole, so it
  // must not match.
  const Find finds[] = {{"/media/user/MY STIC", 2}, {"/", 1}, {"/mnt/data", 3}, {"/mnt", -1}, {"", -1}};
  for (const Find& f : finds) EXPECT_EQ(findStoredDrive(drives, QString::fromUtf8(f.stored), 20), f.index) << f.stored;

  struct Holding {
    const char* folder;
    int index;
  };
  // The deepest drive wins: "/mnt/data" gives 3 although "/" holds it too. Whole path parts count,
  // so "/home/username" is not inside "/home/user" and falls to the root.
  const Holding holdings[] = {
      {"/home/user/音乐", 0}, {"/home/username", 1}, {"/mnt/data", 3}, {"/media/user/MY STICK/歌", 2}, {"/", 1}};
  for (const Holding& h : holdings) EXPECT_EQ(driveHolding(drives, QString::fromUtf8(h.folder)), h.index) << h.folder;
}

}  // namespace
}  // namespace langyu::clock
