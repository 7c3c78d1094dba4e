/*
 * Pins how typed values are read from and written to an ini file, using real files in temporary
 * folders. A read takes the caller's default when the key is missing or its text does not fit the
 * type, and a write reaches the file at once, so a second object on the same path sees it.
 * Overrides given at construction win over the file for reads but stay out of it. Some tests
 * compare the whole file text, so key order, line ends and the blank line between sections are
 * part of what is fixed here.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "IniSettings.h"
#include "testsupport/TempDir.h"

using langyu::testing::TempDir;

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

TEST(IniSettings, TypedReadsFallBackOnlyWhereTheTextIsNoNumber) {
  TempDir dir;
  IniSettings ini(q(dir.write("scr.ini",
                              "[sys]\r\n3=abc\r\n6=8\r\n4=0x2\r\n1=12abc\r\n7=-1\r\n5=\r\n"
                              "[song]\r\nplay=Yes\r\nsong0=\r\n")));
  EXPECT_EQ(ini.readInteger("sys", "3", 15000), 15000);
  EXPECT_EQ(ini.readInteger("SYS", "6", 6), 8);
  EXPECT_EQ(ini.readInteger("sys", "4", 0), 2);
  // "12abc" gives the default 1, not its leading 12: digits followed by letters do not count as a
  // number.
  EXPECT_EQ(ini.readInteger("sys", "1", 1), 1);
  EXPECT_EQ(ini.readInteger("sys", "missing", 13000), 13000);
  // A stored -1 is true, so the test is for a number other than zero rather than for 1.
  EXPECT_TRUE(ini.readBool("sys", "7", false));
  EXPECT_FALSE(ini.readBool("sys", "missing", false));
  EXPECT_TRUE(ini.readBool("sys", "5", true));  // empty text is no number
  EXPECT_EQ(ini.readString("song", "play", "no"), "Yes");
  EXPECT_EQ(ini.readString("song", "song0", "x"), "");  // present but empty
  EXPECT_EQ(ini.readString("song", "song1", "x"), "x");
}

TEST(IniSettings, WritesUseTheirTextFormsAndAreSeenByAnotherObject) {
  TempDir dir;
  // Both objects exist before the file does, so the reader has to notice writes made after its own
  // construction.
  IniSettings writer(q(dir.file("scr.ini"))), reader(q(dir.file("scr.ini")));
  writer.writeBool("sys", "5", true);
  writer.writeInteger("sys", "3", 15000);
  writer.writeString("sys", "dir", "");
  writer.writeString("song", "song0", "D:\\音乐\\春.mp3");
  EXPECT_TRUE(reader.readBool("sys", "5", false));
  EXPECT_EQ(reader.readInteger("sys", "3", 0), 15000);
  EXPECT_EQ(reader.readString("song", "song0", ""), "D:\\音乐\\春.mp3");
  writer.deleteKey("song", "song0");
  EXPECT_EQ(reader.readString("song", "song0", "gone"), "gone");
  // The boolean is stored as 1, the empty text keeps its key, and deleting the last key of a
  // section leaves the heading in place.
  EXPECT_EQ(TempDir::read(dir.file("scr.ini")), "[sys]\r\n5=1\r\n3=15000\r\ndir=\r\n\r\n[song]\r\n");
}

TEST(IniSettings, OverridesAreReadAsStoredTextsAndNeverWritten) {
  TempDir dir;
  const std::string path = dir.write("scr.ini", "[sys]\r\n3=20000\r\n6=8\r\n");
  IniOverrides overrides;
  overrides.set("SYS", "3", "0x10");
  overrides.set("sys", "5", "abc");
  overrides.set("sys", "DIR", "/srv/图片");
  IniSettings ini(q(path), overrides);
  EXPECT_EQ(ini.readInteger("sys", "3", 15000), 16);       // as a stored hexadecimal text
  EXPECT_TRUE(ini.readBool("sys", "5", true));             // no number: the caller's default
  // The same key with the opposite default shows that the result follows the caller and is not a
  // fixed true.
  EXPECT_FALSE(ini.readBool("sys", "5", false));
  EXPECT_EQ(ini.readString("Sys", "dir", ""), "/srv/图片");
  EXPECT_EQ(ini.readInteger("sys", "6", 6), 8);            // not overridden: the file's
  // A write reaches the file; the override still stands for this run.
  ini.writeInteger("sys", "3", 30000);
  EXPECT_EQ(ini.readInteger("sys", "3", 15000), 16);
  EXPECT_EQ(TempDir::read(path), "[sys]\r\n3=30000\r\n6=8\r\n");
  // An object made without overrides sees the 30000 that the write put into the file.
  EXPECT_EQ(IniSettings(q(path)).readInteger("sys", "3", 15000), 30000);
}

TEST(IniSettings, StringsAreReadUpTo2047Bytes) {
  TempDir dir;
  IniSettings ini(q(dir.file("scr.ini")));
  // Plain ASCII letters take one byte each, so the length in characters checked below equals the
  // length in bytes.
  ini.writeString("sys", "dir", QString(3000, 'd'));
  EXPECT_EQ(ini.readString("sys", "dir", "").size(), 2047);
}

TEST(IniSettings, RefusedWriteThrowsWithThePathAndKeepsEarlierWrites) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "ro");
  const std::string path = dir.file("ro/scr.ini");
  IniSettings ini(q(path));
  // This has to succeed before the permissions change: it creates the file, and its value is the
  // earlier write that must survive the refusal.
  ini.writeInteger("sys", "1", 0);
  ::chmod(dir.file("ro").c_str(), 0555);
  ::chmod(path.c_str(), 0444);
  try {
    ini.writeInteger("sys", "2", 0);
    FAIL() << "no exception";
  } catch (const IniWriteError& e) {
    EXPECT_EQ(std::string(e.what()), "Unable to write to " + path);
    EXPECT_EQ(e.reason(), "folder is read-only: " + dir.file("ro"));  // why, for the log
  }
  EXPECT_EQ(ini.readInteger("sys", "1", 5), 0);
  // The refused 0 is not visible afterwards; the read falls back to the default 5.
  EXPECT_EQ(ini.readInteger("sys", "2", 5), 5);
}

}  // namespace
