#include <gtest/gtest.h>

#include "text/CaseFold.h"
#include "text/Cp936.h"

using namespace langyu::text;

namespace {

const std::string kZhong = "\xD6\xD0";   // 中 in code page 936
const std::string kWen = "\xCE\xC4";     // 文

TEST(Cp936, RoundTripsChineseAndAscii) {
  const std::string utf8 = "D:\\朗屿时钟\\皮肤 skin.bmp";
  const std::string bytes = utf8ToCp936(utf8);
  EXPECT_EQ(bytes.substr(3, 2), "\xC0\xCA");  // 朗
  EXPECT_EQ(cp936ToUtf8(bytes), utf8);
}

TEST(Cp936, EuroAtHex80AndFourByteFormForMissingCharacters) {
  EXPECT_EQ(cp936ToUtf8("\x80"), "€");
  // U+1F600 is not in code page 936: stored in GB18030 four-byte form and read back whole.
  const std::string emoji = "\xF0\x9F\x98\x80";
  const std::string bytes = utf8ToCp936(emoji);
  ASSERT_EQ(bytes.size(), 4u);
  EXPECT_EQ(cp936ToUtf8(bytes), emoji);
}

TEST(Cp936, InvalidBytesDecodeAsReplacementWithoutLosingTheRest) {
  EXPECT_EQ(cp936ToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(cp936ToUtf8("x\xD6"), "x\xEF\xBF\xBD");  // lead byte cut at the end
  EXPECT_EQ(utf8ToCp936("a\xC3"), "a?");             // malformed UTF-8
}

TEST(Cp936, BrokenLeadByteNeverSwallowsAQuoteOrBackslash) {
  EXPECT_EQ(cp936CharLength("\xD6\"", 0), 1u);
  EXPECT_EQ(cp936CharLength("\xD6\\", 0), 2u);  // 0x5C is a valid second byte: one character
  EXPECT_FALSE(isWellFormedCp936("a\xD6\""));
  EXPECT_TRUE(isWellFormedCp936("a" + kZhong + "\x80"));
}

TEST(Cp936, PrefixNeverSplitsACharacter) {
  const std::string text = "ab" + kZhong + kWen;  // 6 bytes
  struct Case {
    std::size_t max;
    std::string expected;
  } cases[] = {{0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab" + kZhong}, {5, "ab" + kZhong}, {6, text}, {60, text}};
  for (const auto& c : cases) EXPECT_EQ(cp936Prefix(text, c.max), c.expected) << "max " << c.max;
  EXPECT_EQ(cp936Prefix(utf8ToCp936("\xF0\x9F\x98\x80"), 3), "");
}

TEST(CaseFold, MatchesLettersOfEveryScriptInCodePage936) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  } cases[] = {
      {"Mp3", "mp3", true},          {"SETTINGS", "settings", true}, {"Skin1", "Skin2", false},
      {"ΑΒΓ", "αβγ", true},          {"ДЕЖ", "деж", true},          {"ＡＢ", "ａｂ", true},
      {"Ⅻ", "ⅻ", true},             {"中文", "中文", true},         {"中", "文", false},
      {"abc", "abcd", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(equalsIgnoreCaseUtf8(c.a, c.b), c.equal) << c.a << " / " << c.b;
    EXPECT_EQ(equalsIgnoreCaseCp936(utf8ToCp936(c.a), utf8ToCp936(c.b)), c.equal) << c.a << " / " << c.b;
  }
}

// The one order of Clock's file lists (skins, songs, folders).
TEST(CaseFold, FileNamesSortByFoldedCodePage936BytesThenByTheirOwn) {
  struct Case {
    const char* a;
    const char* b;
    bool less;
  } cases[] = {
      {"apple.bmp", "Banana.bmp", true},  {"Banana.bmp", "apple.bmp", false},  // case folded, not ASCII order
      {"A.bmp", "a.bmp", true},           {"a.bmp", "A.bmp", false},           // equal but for case: fixed order
      {"a.bmp", "a.bmp", false},          {"Ｂ.bmp", "ａ.bmp", false},         // full-width letters fold too
      {"Ω.bmp", "β.bmp", false},          {"z.bmp", "阿.bmp", true},           // Greek folds; ASCII before Chinese
      {"阿.bmp", "爸.bmp", true},         {"_x.bmp", "A.bmp", true},           // pinyin order; letters fold to lower case
  };
  for (const auto& c : cases) EXPECT_EQ(fileNameLess(c.a, c.b), c.less) << c.a << " < " << c.b;
}

TEST(CaseFold, TrailByteThatLooksLikeALetterIsNotFolded) {
  // 0x81 0x41 and 0x81 0x61 are two different characters whose trail bytes are 'A' and 'a'.
  EXPECT_FALSE(equalsIgnoreCaseCp936("\x81\x41", "\x81\x61"));
}

}  // namespace
