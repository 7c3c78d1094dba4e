/*
 * Exercises the profile functions against real files, each test in a temporary folder of its own.
 * Most tests write or prepare a file, call one function, then compare both what a read returns and
 * the raw bytes on disk, since a read alone would miss damage to other lines. The later ones cover
 * refusals, where the file has to stay exactly as it was, batches against single writes, and a
 * writer killed part way.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <random>

#include "files/FileAccess.h"
#include "testsupport/HostileFiles.h"
#include "testsupport/KilledWriter.h"
#include "ini/IniText.h"
#include "ini/ProfileFile.h"
#include "testsupport/TempDir.h"

using namespace langyu::ini;
using langyu::testing::HostileShape;
using langyu::testing::killWriterAfter;
using langyu::testing::snapshot;
using langyu::testing::strayFiles;
using langyu::testing::TempDir;

namespace {

// The folder name, the value and the expected bytes all hold Chinese text, so path handling and
// the conversion in both directions are covered together.
TEST(ProfileFile, StoresCodePage936OnDiskAndUtf8InMemory) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "朗屿时钟");
  const std::string path = dir.file("朗屿时钟/save.ini");
  ASSERT_TRUE(writeProfileString(path, "Settings", "soundFile", "D:\\铃声\\整点.wav"));
  // Each of the four Chinese characters takes two bytes in code page 936. The line ends are CRLF
  // because a new file has no break to copy.
  EXPECT_EQ(TempDir::read(path), "[Settings]\r\nsoundFile=D:\\\xC1\xE5\xC9\xF9\\\xD5\xFB\xB5\xE3.wav\r\n");
  EXPECT_EQ(readProfileString(path, "settings", "SOUNDFILE"), "D:\\铃声\\整点.wav");
}

TEST(ProfileFile, MissingFileSectionOrKeyReadsAsNothing) {
  TempDir dir;
  EXPECT_EQ(readProfileString(dir.file("none.ini"), "Settings", "tray"), std::nullopt);
  const std::string path = dir.write("save.ini", "[Settings]\r\ntray=1\r\n");
  EXPECT_EQ(readProfileString(path, "Skin1", "tray"), std::nullopt);
  EXPECT_EQ(readProfileString(path, "Settings", "front"), std::nullopt);
}

// A capacity counts the terminating byte of the Windows call, so 20 leaves 19 bytes of text. The
// limit applies to code page 936 bytes, not to the longer UTF-8 form that is returned.
TEST(ProfileFile, CapacityCutsAtACharacterBoundary) {
  TempDir dir;
  const std::string path = dir.file("save.ini");
  const std::string name25 = "abcdefghijklmnopqrstu.bmp";  // 25 bytes
  ASSERT_TRUE(writeProfileString(path, "Skin1", "SkinName", name25));
  ASSERT_TRUE(writeProfileString(path, "Skin2", "SkinName", "皮肤皮肤皮肤皮肤皮肤.bmp"));  // 24 bytes on disk
  ASSERT_TRUE(writeProfileString(path, "Settings", "soundFile", "/" + std::string(250, 'x')));
  struct Case {
    const char* section;
    const char* key;
    std::size_t capacity;
    std::string expected;
  } cases[] = {
      {"Skin1", "SkinName", 20, name25.substr(0, 19)},
      {"Skin1", "SkinName", 30, name25},
      {"Skin2", "SkinName", 20, "皮肤皮肤皮肤皮肤皮"},  // 19 bytes would split 肤: 18 kept
      {"Skin2", "SkinName", 2, ""},
      {"Skin2", "SkinName", 0, ""},
      {"Settings", "soundFile", 200, "/" + std::string(198, 'x')},
  };
  // The result is an optional, so the cases that expect "" also prove that the key was found:
  // capacity 2 leaves one byte, too few for a two-byte character, and capacity 0 leaves none.
  for (const auto& c : cases) {
    EXPECT_EQ(readProfileString(path, c.section, c.key, c.capacity), c.expected) << c.section << " " << c.capacity;
  }
}

TEST(ProfileFile, IntegerReadUsesTheFallbackOnlyForMissingOrEmptyValues) {
  TempDir dir;
  const std::string path = dir.write("a.ini", "[s]\r\nzero=0\r\nempty=\r\nword=abc\r\nhex=0x10\r\n");
  EXPECT_EQ(readProfileInt(path, "s", "zero", 7), 0);
  EXPECT_EQ(readProfileInt(path, "s", "empty", 7), 7);
  EXPECT_EQ(readProfileInt(path, "s", "missing", 7), 7);
  // A value that is present but has no digits is parsed to 0; the fallback is not used for it.
  EXPECT_EQ(readProfileInt(path, "s", "word", 7), 0);
  EXPECT_EQ(readProfileInt(path, "s", "hex", 7), 16);
}

// The write has to find [Mp3] under the name mp3 and change its line. A case-sensitive match would
// append a second section, which the comparison of the whole file would show.
TEST(ProfileFile, SectionWrittenInOtherCaseIsTheSameSection) {
  TempDir dir;
  const std::string path = dir.write("save.ini", "[Mp3]\r\nauto=0\r\n");
  ASSERT_TRUE(writeProfileString(path, "mp3", "auto", "1"));
  EXPECT_EQ(readProfileString(path, "Mp3", "auto"), "1");
  EXPECT_EQ(TempDir::read(path), "[Mp3]\r\nauto=1\r\n");
}

TEST(ProfileFile, ReadOnlyFileOrFolderRefusesEveryWrite) {
  TempDir dir;
  const std::string path = dir.write("save.ini", "[Settings]\r\ntray=0\r\n");
  ::chmod(path.c_str(), 0444);
  EXPECT_FALSE(writeProfileString(path, "Settings", "tray", "1"));
  // The text does not change here, so store replaces nothing and reports the refusal through
  // checkWritable.
  EXPECT_FALSE(writeProfileString(path, "Settings", "tray", "0"));  // same value: still refused
  EXPECT_FALSE(deleteProfileKey(path, "Settings", "tray"));
  EXPECT_EQ(TempDir::read(path), "[Settings]\r\ntray=0\r\n");

  // The file does not exist yet, which counts as empty text, so the refusal can come only from the
  // attempt to create it in a folder without write permission.
  std::filesystem::create_directory(dir.path() / "ro");
  ::chmod(dir.file("ro").c_str(), 0555);
  EXPECT_FALSE(writeProfileString(dir.file("ro/save.ini"), "Settings", "tray", "1"));
  EXPECT_FALSE(std::filesystem::exists(dir.file("ro/save.ini")));
}

// What a user or a broken copy may leave where a settings file belongs. A
// read never hangs, never grows without bound and never changes the path; a
// write replaces only what could be read: a refused shape stays as it is, a
// dangling link gets its target made, and junk bytes are kept as they are.
TEST(ProfileFile, HostileShapesAreReadAsEmptyOrAsTheyStandAndNeverLost) {
  const std::string sample = "[Settings]\r\ntray=1\r\n[Skin1]\r\nSkinName=\xC6\xA4\xB7\xF4.bmp\r\n";
  for (const HostileShape& shape : langyu::testing::hostileShapes()) {
    SCOPED_TRACE(shape.name);
    TempDir dir;
    const std::string path = dir.file("save.ini");
    shape.make(path, sample);
    const std::string before = snapshot(path);
    // Raw bytes are taken only from junk files; a refused path may be a folder or a pipe, which
    // has no contents to compare.
    const std::string bytesBefore = shape.read == HostileShape::Read::AsJunk ? TempDir::read(path) : "";
    // Junk is read as it stands, so what it yields for tray is left open.
    if (shape.read != HostileShape::Read::AsJunk) {
      EXPECT_EQ(readProfileString(path, "Settings", "tray"), std::nullopt);
    }
    // No shape holds this key, so the fallback must come back for all of them, and the snapshot
    // after it shows that reading changed nothing.
    EXPECT_EQ(readProfileInt(path, "Langyu", "written", 7), 7);
    EXPECT_EQ(snapshot(path), before);

    const langyu::Outcome<void> write = writeProfileString(path, "Langyu", "written", "1");
    const bool written = write.ok();
    switch (shape.read) {
      case HostileShape::Read::Refused:
        // ASSERT rather than EXPECT, because the next line asks for the failure, which only a
        // refused write has.
        ASSERT_FALSE(written);
        EXPECT_NE(write.failure().reason().find(path), std::string::npos) << write.failure().reason();
        EXPECT_FALSE(deleteProfileKey(path, "Settings", "tray"));
        EXPECT_EQ(snapshot(path), before);
        break;
      case HostileShape::Read::AsMissing:
        EXPECT_TRUE(written);
        // The link itself must survive: the write goes through it and creates the target, instead
        // of putting a plain file in its place.
        EXPECT_TRUE(std::filesystem::is_symlink(path));
        EXPECT_EQ(TempDir::read(path), "[Langyu]\r\nwritten=1\r\n");
        break;
      case HostileShape::Read::AsJunk:
        EXPECT_TRUE(written);
        // [Langyu] is a new section, so set only appends and the old bytes must remain as an
        // unbroken prefix.
        EXPECT_TRUE(TempDir::read(path).starts_with(bytesBefore));
        EXPECT_EQ(readProfileInt(path, "Langyu", "written", 7), 1);
        break;
    }
  }
}

// Written as given, the value would end the soundFile line early and open a [Skin1] section with a
// peak key. The two reads check that the old value stands and that no such key appeared.
TEST(ProfileFile, LineBreakInAValueIsRefusedInsteadOfAddingKeys) {
  TempDir dir;
  const std::string path = dir.write("save.ini", "[Settings]\r\nsoundFile=a.wav\r\n");
  EXPECT_FALSE(writeProfileString(path, "Settings", "soundFile", "x.wav\r\n[Skin1]\r\npeak=0"));
  EXPECT_EQ(readProfileString(path, "Settings", "soundFile"), "a.wav");
  EXPECT_EQ(readProfileString(path, "Skin1", "peak"), std::nullopt);
}

// The entries depend on their order: time0 is first emptied and then set to 6:30 under another
// spelling, so the last one wins. They also reach [WEEK1] in other case, add a key to [time] and
// create [week2].
TEST(ProfileFile, BatchWritesTheSameBytesAsOneWriteAfterAnother) {
  const std::string start = "; note\r\n[time]\r\ntime0=7:00\r\nother=x\r\n[keep]\r\na=1\r\n[WEEK1]\r\ncurricula0=art\r\n";
  const ProfileEntry entries[] = {
      {"time", "time0", ""},          {"week1", "curricula0", "数学"}, {"week1", "bad", "a\r\nb"},  // refused
      {"week2", "curricula0", "体育"}, {"time", "time1", "8:00"},       {"Time", "TIME0", "6:30"},
  };
  for (const bool existing : {true, false}) {
    SCOPED_TRACE(existing ? "existing file" : "new file");
    TempDir dir;
    const std::string one = existing ? dir.write("one.ini", start) : dir.file("one.ini");
    const std::string batch = existing ? dir.write("batch.ini", start) : dir.file("batch.ini");
    bool anyRefused = false;
    // The |= does not short-circuit, so the entries after the refused one are still written, as
    // they are in the batch.
    for (const ProfileEntry& e : entries) anyRefused |= !writeProfileString(one, e.section, e.key, e.value).ok();
    EXPECT_TRUE(anyRefused);
    EXPECT_FALSE(writeProfileStrings(batch, entries).ok());  // the refused entry is reported
    EXPECT_EQ(TempDir::read(batch), TempDir::read(one));
    EXPECT_EQ(readProfileString(batch, "time", "time0"), "6:30");
  }
}

TEST(ProfileFile, BatchOnAReadOnlyFileChangesNothing) {
  TempDir dir;
  const std::string path = dir.write("syllabus.ini", "[time]\r\ntime0=7:00\r\n");
  ::chmod(path.c_str(), 0444);
  // The first entry repeats the stored value and the second adds a key; neither may reach the
  // file.
  const ProfileEntry entries[] = {{"time", "time0", "7:00"}, {"time", "time1", "8:00"}};
  EXPECT_FALSE(writeProfileStrings(path, entries).ok());
  EXPECT_EQ(TempDir::read(path), "[time]\r\ntime0=7:00\r\n");
}

TEST(ProfileFile, DeleteKeyRemovesItAndIgnoresMissingOnes) {
  TempDir dir;
  const std::string path = dir.write("scr.ini", "[song]\r\nsong0=a\r\nsong1=b\r\n");
  EXPECT_TRUE(deleteProfileKey(path, "SONG", "song0"));
  // A key that is not there ends the call before store, so it succeeds without touching the file.
  // For a missing file the same path means that none is created.
  EXPECT_TRUE(deleteProfileKey(path, "song", "song7"));
  EXPECT_TRUE(deleteProfileKey(dir.file("missing.ini"), "song", "song0"));
  EXPECT_EQ(TempDir::read(path), "[song]\r\nsong1=b\r\n");
  EXPECT_FALSE(std::filesystem::exists(dir.file("missing.ini")));
}

// A writer killed at random instants must leave either the old or the new
// file, and at most the temporary it was writing, which the next write that
// changes the file removes.
TEST(ProfileFile, WriterKilledMidWriteLeavesAWholeFileAndNothingElse) {
  TempDir dir;
  const std::string path = dir.file("save.ini");
  constexpr int kKeys = 300;
  for (int i = 0; i < kKeys; ++i) {
    ASSERT_TRUE(writeProfileString(path, "Settings", "key" + std::to_string(i), std::string(40, 'a')));
  }
  // The three possible values differ in both letter and length, so a cut or mixed value equals
  // none of them. Switching between 10 and 4000 bytes also makes the file grow and shrink.
  const std::string shortValue(10, 's');
  const std::string longValue(4000, 'L');
  // The fixed seed repeats the same delays on each run, from 500 to 5499 microseconds, so that the
  // kills fall at different points of a write.
  std::mt19937 random(12345);
  for (int round = 0; round < 60; ++round) {
    ASSERT_TRUE(killWriterAfter(std::chrono::microseconds(500 + random() % 5000), [&](int n) {
      (void)writeProfileString(path, "Settings", "key" + std::to_string(n % kKeys), n % 2 ? longValue : shortValue);
    }));

    const IniText ini(*langyu::files::readWholeFile(path));
    // The writer only replaces values of keys made before the first round, so all 300 must be
    // found whenever it was killed.
    for (int i = 0; i < kKeys; ++i) {
      const auto value = ini.find("Settings", "key" + std::to_string(i));
      ASSERT_TRUE(value) << "round " << round << " lost key" << i;
      ASSERT_TRUE(*value == std::string(40, 'a') || *value == shortValue || *value == longValue)
          << "round " << round << " key" << i << " holds a torn value";
    }
    ASSERT_LE(strayFiles(dir.path(), {"save.ini"}).size(), 1u) << "round " << round;
    // The round number differs each time; an unchanged value would take the checkWritable branch
    // of store, which replaces nothing and so would not test the removal of the stray file.
    ASSERT_TRUE(writeProfileString(path, "Settings", "round", std::to_string(round)));  // a change: the file is replaced
    ASSERT_EQ(strayFiles(dir.path(), {"save.ini"}), std::vector<std::string>()) << "round " << round;
  }
}

}  // namespace
