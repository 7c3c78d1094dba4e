/*
 * Checks the text form of a hive in both directions: bytes are parsed into a document, the
 * document is serialized, and the result is compared with exact bytes or parsed once more. One
 * test covers a whole hand-edited file, one the escaping of strings when written, one the type
 * given to each kind of value line. Chinese text is converted to code page 936 first, since that
 * is what the parser takes and the serializer gives.
 */
#include <gtest/gtest.h>

#include "registry/HiveText.h"
#include "text/Cp936.h"

using namespace langyu::registry;
using langyu::text::utf8ToCp936;
using Kind = HiveEntry::Kind;

namespace {

constexpr const char* kRoot = "HKEY_CURRENT_USER";

std::string reserialize(std::string_view bytes) { return serializeHive(parseHive(bytes, kRoot)); }

TEST(HiveText, ReadsAFileAndWritesItBackKeepingWhatItCannotRead) {
  // LF line ends, a lower-case root, a key written twice, a value written
  // twice, foreign types continued over lines, comments, deletion forms and
  // another root's block.
  const std::string input = utf8ToCp936(
      "REGEDIT4\n"
      "; exported by hand\n"
      "\n"
      "[hkey_current_user\\Control Panel\\Desktop\\Dizir2]\n"
      "\"mt1\"=\"RUN\"\n"
      "\"mt1s4\"=\"请注意，闹铃时间到了！\"\n"
      "  \"mt1s3\" = dword:0000000A  \n"
      "\"bin\"=hex:01,02,\\\n"
      "  03,04\n"
      "\"gone\"=-\n"
      "[-HKEY_CURRENT_USER\\Old]\n"
      "\"x\"=\"y\"\n"
      "[HKEY_LOCAL_MACHINE\\Other]\n"
      "\"z\"=dword:00000001\n"
      "[HKEY_CURRENT_USER\\control panel\\desktop\\DIZIR2]\n"
      "\"MT1\"=\"RUN again\"\n"
      "@=\"默认\"\n"
      "\"list\"=hex(7):61,00,00,00\n");
  // The second Dizir2 block is folded into the first, whose header spelling stays. "MT1" takes the
  // place of "mt1" with the later spelling and value, while "@" and "list" follow the entries
  // already there. Integers come out as eight lower-case digits, but the continued hex value keeps
  // its two lines.
  const std::string expected = utf8ToCp936(
      "REGEDIT4\r\n"
      "\r\n"
      "; exported by hand\r\n"
      "\r\n"
      "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n"
      "\"MT1\"=\"RUN again\"\r\n"
      "\"mt1s4\"=\"请注意，闹铃时间到了！\"\r\n"
      "\"mt1s3\"=dword:0000000a\r\n"
      "\"bin\"=hex:01,02,\\\r\n"
      "  03,04\r\n"
      "\"gone\"=-\r\n"
      "@=\"默认\"\r\n"
      "\"list\"=hex(7):61,00,00,00\r\n"
      "\r\n"
      "[-HKEY_CURRENT_USER\\Old]\r\n"
      "\"x\"=\"y\"\r\n"
      "\r\n"
      "[HKEY_LOCAL_MACHINE\\Other]\r\n"
      "\"z\"=dword:00000001\r\n"
      "\r\n");
  EXPECT_EQ(reserialize(input), expected);
  // Written text must be a fixed point: reading and writing it again changes no byte.
  EXPECT_EQ(reserialize(expected), expected);
  const HiveDocument doc = parseHive(input, kRoot);
  EXPECT_TRUE(parseHive(expected, kRoot) == doc);

  // Only the path down to Dizir2 has a block; the keys above it exist because a stored path passes
  // through them.
  EXPECT_TRUE(doc.hasKey("CONTROL PANEL\\desktop"));
  // The deletion block and the other root's block are kept for writing back but are no keys of
  // this hive.
  EXPECT_FALSE(doc.hasKey("Old"));
  EXPECT_FALSE(doc.hasKey("Other"));
  ASSERT_NE(doc.findValue("control panel\\desktop\\dizir2", "BIN"), nullptr);
  EXPECT_EQ(doc.findValue("control panel\\desktop\\dizir2", "BIN")->kind, Kind::Other);
  // "gone"=- is a deletion form, kept as a line, so no value of that name is found.
  EXPECT_EQ(doc.findValue("control panel\\desktop\\dizir2", "gone"), nullptr);
}

TEST(HiveText, WritesEachStringSoThatItReadsBackTheSame) {
  struct Case {
    const char* value;  // UTF-8
    std::string line;   // on disk, code page 936
  } cases[] = {
      {"RUN", "\"v\"=\"RUN\""},
      {"", "\"v\"=\"\""},
      {"C:\\Program Files\\\"x\"", "\"v\"=\"C:\\\\Program Files\\\\\\\"x\\\"\""},
      {"闹铃", "\"v\"=\"\xC4\xD6\xC1\xE5\""},
      // The second byte of 嘰 is a backslash: part of the character, not an escape.
      {"嘰\\", "\"v\"=\"\x87\x5C\\\\\""},
      {"一\r\n二", "\"v\"=hex(1):d2,bb,0d,0a,b6,fe,00"},
  };
  // Each value is written under one spelling and looked up under another, k and V for K and v. The
  // last case goes out as hex: d2,bb and b6,fe are the two characters, 0d,0a the line break
  // between them and 00 the end.
  for (const auto& c : cases) {
    HiveDocument doc(kRoot);
    doc.setValue("K", HiveEntry::string("v", utf8ToCp936(c.value)));
    const std::string text = serializeHive(doc);
    EXPECT_EQ(text, "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n" + c.line + "\r\n\r\n") << c.value;
    const HiveDocument reread = parseHive(text, kRoot);
    const HiveEntry* back = reread.findValue("k", "V");
    ASSERT_NE(back, nullptr) << c.value;
    EXPECT_EQ(back->kind, Kind::String) << c.value;
    EXPECT_EQ(back->text, utf8ToCp936(c.value));
  }
}

TEST(HiveText, ReadsEachValueLineByItsType) {
  struct Case {
    std::string line;
    Kind kind;
    std::string name;
    std::string text;
    std::uint32_t number;
  } cases[] = {
      {"\"a\"=dword:0000002a", Kind::Integer, "a", "", 42},
      {"\"a\"=DWORD:FFFFFFFF", Kind::Integer, "a", "", 0xFFFFFFFF},
      {"@=\"d\"", Kind::String, "", "d", 0},
      {"\"\"=\"d\"", Kind::String, "", "d", 0},
      {"\"a\\\"b\"=\"c\"", Kind::String, "a\"b", "c", 0},
      {"\"a\"=hex(1):41,0D,0a,42,00", Kind::String, "a", "A\r\nB", 0},
      {"\"a\"=hex(1):41,\\\r\n  42,00", Kind::String, "a", "AB", 0},
      {"\"a\"=hex(1):41,00,42,00", Kind::Other, "a", "", 0},  // not one string
      {"\"a\"=hex(2):25,00", Kind::Other, "a", "", 0},
      {"\"a\"=qword:0000000000000001", Kind::Other, "a", "", 0},
      {"\"a\"=\"x\\q\"", Kind::KeptLine, "", "", 0},  // unknown escape
      {"\"a\"=\"x\" y", Kind::KeptLine, "", "", 0},
      {"\"a\"=\"x", Kind::KeptLine, "", "", 0},
      {"\"a\"=dword:123456789", Kind::KeptLine, "", "", 0},
      {"\"a\"=-", Kind::KeptLine, "", "", 0},
      {"a=\"x\"", Kind::KeptLine, "", "", 0},
  };
  // The line is the only one in its block, so exactly one entry must come back, even for the value
  // continued over two lines. Kept lines carry no name, text or number: dword:123456789 has nine
  // digits, one too many, and yields no integer at all.
  for (const auto& c : cases) {
    const HiveDocument doc = parseHive("REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\K]\r\n" + c.line + "\r\n", kRoot);
    ASSERT_EQ(doc.sections().size(), 1u) << c.line;
    ASSERT_EQ(doc.sections()[0].entries.size(), 1u) << c.line;
    const HiveEntry& entry = doc.sections()[0].entries[0];
    EXPECT_EQ(entry.kind, c.kind) << c.line;
    EXPECT_EQ(entry.name, c.name) << c.line;
    EXPECT_EQ(entry.text, c.text) << c.line;
    EXPECT_EQ(entry.number, c.number) << c.line;
  }
}

}  // namespace
