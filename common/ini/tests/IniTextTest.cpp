/*
 * Checks IniText purely in memory, comparing whole texts byte for byte after an edit, so that a
 * change outside the line concerned shows up. Lookups and edits run from tables of cases;
 * isWritableEntry is tested apart from set, which does not call it.
 */
#include <gtest/gtest.h>

#include "ini/IniText.h"

using langyu::ini::IniText;
using langyu::ini::isWritableEntry;

namespace {

// One text holds all the oddities, so their order matters: "top" stands before any header, and
// "late" stands in a second [settings] that locate never reaches, because it stops at [ Skin1 ].
TEST(IniTextFind, FollowsTheWindowsProfileReadRules) {
  const IniText ini(
      "top=outside any section\r\n"
      "[Settings]\r\n"
      "  soundSex =  2  \r\n"
      "quoted=\"  C:\\a b  \"\r\n"
      "single='x'\r\n"
      "mixed=\"x'\r\n"
      "empty=\r\n"
      "no equals sign\r\n"
      "; comment=kept as a key named '; comment'\r\n"
      "dup=first\r\n"
      "dup=second\r\n"
      "inline=1 ; not a comment\r\n"
      "[ Skin1 ]\r\n"
      "Alpha=255\r\n"
      "[settings]\r\n"
      "late=never read\r\n");
  struct Case {
    const char* section;
    const char* key;
    std::optional<std::string> expected;
  } cases[] = {
      {"Settings", "soundSex", "2"},
      {"SETTINGS", "SOUNDSEX", "2"},
      {"Settings", "quoted", "  C:\\a b  "},
      {"Settings", "single", "x"},
      {"Settings", "mixed", "\"x'"},
      {"Settings", "empty", ""},
      {"Settings", "no equals sign", std::nullopt},
      {"Settings", "; comment", "kept as a key named '; comment'"},
      {"Settings", "dup", "first"},
      {"Settings", "inline", "1 ; not a comment"},
      {"Settings", "late", std::nullopt},  // only the first [Settings] counts
      {"Settings", "top", std::nullopt},
      {"Skin1", "alpha", "255"},
      {"Skin2", "Alpha", std::nullopt},
  };
  for (const auto& c : cases) {
    // The found view is copied into a string so that a missing key (nullopt) and an empty value
    // ("") compare as different results.
    const auto found = ini.find(c.section, c.key);
    EXPECT_EQ(found ? std::optional<std::string>(*found) : std::nullopt, c.expected) << c.section << "/" << c.key;
  }
}

// The last value ends at the end of the text, where lineAt finds no "\n" and uses the size
// instead.
TEST(IniTextFind, HandlesLfLineEndsAndAMissingFinalLineBreak) {
  const IniText ini("[a]\nk=v\n[b]\nk=w");
  EXPECT_EQ(ini.find("a", "k"), "v");
  EXPECT_EQ(ini.find("b", "k"), "w");
}

// The cases cover the three ways through set: replacing a value, inserting into a section that
// exists, and appending a new section.
TEST(IniTextSet, EditsOnlyTheLineItConcerns) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"replace in place, keep spelling and spacing", "; head\r\n[Settings]\r\nAlpha = 1\r\nx=y\r\n", "settings",
       "alpha", "200", "; head\r\n[Settings]\r\nAlpha = 200\r\nx=y\r\n"},
      {"replace the first duplicate", "[s]\r\nk=1\r\nk=2\r\n", "s", "k", "9", "[s]\r\nk=9\r\nk=2\r\n"},
      {"new key after the section's last key, before trailing blank and comment",
       "[a]\r\nk=1\r\n\r\n; about b\r\n[b]\r\n", "a", "n", "2", "[a]\r\nk=1\r\nn=2\r\n\r\n; about b\r\n[b]\r\n"},
      {"new key in an empty section", "[a]\r\n[b]\r\nx=1\r\n", "a", "k", "v", "[a]\r\nk=v\r\n[b]\r\nx=1\r\n"},
      {"new key in the last section without final line break", "[a]\r\nk=1", "a", "n", "2",
       "[a]\r\nk=1\r\nn=2\r\n"},
      {"new key after a final lone CR", "[Mp3\r", "mp3", "k", "v", "[Mp3\r\nk=v\r\n"},
      {"new section at the end", "[a]\r\nk=1\r\n", "Mp3", "auto", "0", "[a]\r\nk=1\r\n\r\n[Mp3]\r\nauto=0\r\n"},
      {"new section keeps LF files LF", "[a]\nk=1", "b", "k", "v", "[a]\nk=1\n\n[b]\nk=v\n"},
      {"new file", "", "Settings", "tray", "1", "[Settings]\r\ntray=1\r\n"},
      {"only the first duplicate section is written", "[s]\r\n[s]\r\nk=1\r\n", "s", "k", "2",
       "[s]\r\nk=2\r\n[s]\r\nk=1\r\n"},
      {"invalid bytes elsewhere survive", "\xFF\xFE junk\r\n[s]\r\nk=\x81\r\n", "s", "n", "v",
       "\xFF\xFE junk\r\n[s]\r\nk=\x81\r\nn=v\r\n"},
  };
  for (const auto& c : cases) {
    IniText ini(c.before);
    ini.set(c.section, c.key, c.value);
    EXPECT_EQ(ini.bytes(), c.after) << c.name;
    // Reading back gives the same value only because no case value has outer blanks or quotes,
    // which find would strip.
    EXPECT_EQ(ini.find(c.section, c.key), c.value) << c.name;
  }
}

TEST(IniTextErase, RemovesOnlyTheKeyLine) {
  IniText ini("[s]\r\na=1\r\nb=2\r\n[t]\r\nb=3\r\n");
  EXPECT_TRUE(ini.erase("S", "B"));
  EXPECT_EQ(ini.bytes(), "[s]\r\na=1\r\n[t]\r\nb=3\r\n");
  // The first call took the only b in [s]; the one in [t] must not be found in its place.
  EXPECT_FALSE(ini.erase("s", "b"));
}

TEST(IniTextEntries, RefusesTextThatWouldBreakLines) {
  // A value may hold "=" and brackets, since locate splits a line at its first "=" and looks for
  // "[" only at its start.
  EXPECT_TRUE(isWritableEntry("Settings", "soundFile", "C:\\a=b[c].wav"));
  EXPECT_FALSE(isWritableEntry("Settings", "k", "line\nbreak"));
  EXPECT_FALSE(isWritableEntry("Set]tings", "k", "v"));
  EXPECT_FALSE(isWritableEntry("s", "a=b", "v"));
  // The leading blank does not hide the bracket: the line would be trimmed and read as a header.
  EXPECT_FALSE(isWritableEntry("s", " [k", "v"));
}

}  // namespace
