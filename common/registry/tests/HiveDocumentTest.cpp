#include <gtest/gtest.h>

#include "registry/HiveDocument.h"
#include "registry/HiveText.h"
#include "text/Cp936.h"

using namespace langyu::registry;
using langyu::text::utf8ToCp936;

namespace {

HiveEntry comment(std::string line) {
  HiveEntry e;
  e.lines = {std::move(line)};
  return e;
}

// A block's values are found, replaced and deleted by name whatever the
// block's size (small blocks are searched, large ones indexed), and deleting
// one leaves every other value where its name finds it.
TEST(HiveDocument, ValuesAreFoundReplacedAndDeletedInSmallAndLargeBlocks) {
  for (const int count : {3, 15, 16, 40}) {
    SCOPED_TRACE(count);
    HiveDocument doc("HKEY_CURRENT_USER");
    const std::size_t block = doc.openKeyBlock("Software\\Many");
    for (int i = 0; i < count; ++i) {
      if (i % 5 == 0) doc.addEntry(block, comment("; before v" + std::to_string(i)));
      doc.addEntry(block, HiveEntry::string("v" + std::to_string(i), "old"));
    }
    doc.addEntry(block, HiveEntry::string("V2", "later"));  // as a later line of the file: it wins, spelling included
    doc.setValue("SOFTWARE\\many", HiveEntry::string("V1", "set"));  // the stored spelling stays
    ASSERT_TRUE(doc.deleteValue("software\\many", "v0"));
    EXPECT_FALSE(doc.deleteValue("software\\many", "v0"));
    doc.setValue("software\\many", HiveEntry::integer("added", 7));

    EXPECT_EQ(doc.findValue("software\\MANY", "v0"), nullptr);
    ASSERT_NE(doc.findValue("software\\many", "v1"), nullptr);
    EXPECT_EQ(doc.findValue("software\\many", "v1")->name, "v1");
    EXPECT_EQ(doc.findValue("software\\many", "v1")->text, "set");
    EXPECT_EQ(doc.findValue("software\\many", "v2")->name, "V2");
    EXPECT_EQ(doc.findValue("software\\many", "v2")->text, "later");
    for (int i = 3; i < count; ++i) {
      const HiveEntry* value = doc.findValue("Software\\Many", "V" + std::to_string(i));
      ASSERT_NE(value, nullptr) << i;
      EXPECT_EQ(value->name, "v" + std::to_string(i));
    }
    EXPECT_EQ(doc.findValue("software\\many", "ADDED")->number, 7u);
    EXPECT_EQ(doc.sections()[0].entries.back().name, "added");
    EXPECT_EQ(doc.sections()[0].entries.size(), static_cast<std::size_t>(count + (count + 4) / 5));
  }
}

TEST(HiveDocument, KeysAndNamesMatchAsTheirCaseFoldedCharacters) {
  HiveDocument doc("HKEY_CURRENT_USER");
  // 嘰 ends in the byte of a backslash: it is one character of a name, not a separator.
  const std::string path = utf8ToCp936("Software\\ΑΒΓ\\Ｆｕｌｌ\\嘰\\Leaf");
  doc.setValue(path, HiveEntry::string(utf8ToCp936("Имя"), "x"));
  for (const char* above : {"software", "SOFTWARE\\αβγ", "software\\αβγ\\ｆＵＬＬ", "software\\αβγ\\ｆｕｌｌ\\嘰"}) {
    EXPECT_TRUE(doc.hasKey(utf8ToCp936(above))) << above;
  }
  // Full-width letters are not ASCII ones, and 嘰 is not a name followed by a backslash.
  for (const char* other : {"software\\αβ", "software\\αβγ\\full", "software\\αβγ\\ｆｕｌｌ\\嘰\\leaf\\below"}) {
    EXPECT_FALSE(doc.hasKey(utf8ToCp936(other))) << other;
  }
  EXPECT_FALSE(doc.hasKey(utf8ToCp936("software\\αβγ\\ｆｕｌｌ\\") + "\x87"));
  EXPECT_NE(doc.findValue(utf8ToCp936("SOFTWARE\\αβγ\\ＦＵＬＬ\\嘰\\LEAF"), utf8ToCp936("иМЯ")), nullptr);

  // Bytes that form no character match only themselves.
  doc.setValue("K", HiveEntry::string("\xFF", "a"));
  doc.setValue("K", HiveEntry::string("\xFE", "b"));
  EXPECT_EQ(doc.findValue("k", "\xFF")->text, "a");
  EXPECT_EQ(doc.findValue("k", "\xFE")->text, "b");
}

}  // namespace
