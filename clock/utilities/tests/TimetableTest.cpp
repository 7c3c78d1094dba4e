/*
 * Checks how the timetable's 11 rows and 8 columns are stored in an INI file and read back.
 * timetableKey turns a cell's position into a section and key, writeTimetable saves the whole grid
 * through a CIniFile, and readTimetable fills a grid from it. The file tests share a fixture whose
 * CIniFile points into a temporary folder, and look at the raw bytes as well as the cells, since
 * text is stored in code page 936.
 */
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <sys/stat.h>
#include <QStringList>

#include "settings/CIniFile.h"
#include "testsupport/TempDir.h"
#include "text/Cp936.h"
#include "utilities/Timetable.h"

using namespace langyu::clock;
using langyu::testing::TempDir;

namespace {

// The row number goes into the key as it is, from 0 to 10. Column 0 selects [time]; columns 1 to 7
// put their number into the section, so row 3, column 1 is curricula3 in [week1].
TEST(Timetable, StoresColumnZeroUnderTimeAndTheDaysUnderWeekN) {
  struct Case {
    int row, column;
    TimetableKey key;
  };
  const Case cases[] = {
      {0, 0, {"time", "time0"}},       {10, 0, {"time", "time10"}},       {3, 1, {"week1", "curricula3"}},
      {10, 1, {"week1", "curricula10"}}, {0, 7, {"week7", "curricula0"}}, {10, 7, {"week7", "curricula10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.column);
    EXPECT_EQ(timetableKey(c.row, c.column), c.key);
  }
}

class TimetableFile : public ::testing::Test {
 protected:
  // The body runs after all members are initialised, so path and ini are ready although they are
  // declared below.
  TimetableFile() { ini.SpecifyIni(QString::fromStdString(path)); }
  QString fileText() const { return QString::fromStdString(langyu::text::cp936ToUtf8(TempDir::read(path))); }

  TempDir dir;
  std::string path = dir.file("syllabus.ini");
  CIniFile ini;
};

TEST_F(TimetableFile, MissingFileReadsAsEmptyCells) {
  const TimetableCells cells = readTimetable(ini);
  for (const auto& row : cells) {
    for (const QString& cell : row) EXPECT_TRUE(cell.isEmpty());
  }
}

TEST_F(TimetableFile, FirstSaveWritesEightSectionsOfElevenKeysInOrder) {
  TimetableCells cells;
  cells[0][0] = "7:00";
  cells[10][0] = "20:00";
  cells[10][7] = "自习";
  cells[4][3] = "";
  writeTimetable(ini, cells);

  // Splitting leaves an empty part after the final line break; skipping empty parts removes it,
  // and blank lines with it.
  const QStringList lines = fileText().split("\r\n", Qt::SkipEmptyParts);
  QStringList expected;
  for (int column = 0; column < kTimetableColumns; ++column) {
    expected << QStringLiteral("[%1]").arg(timetableKey(0, column).section);
    for (int row = 0; row < kTimetableRows; ++row) {
      expected << timetableKey(row, column).key + "=" + cells[row][column];
    }
  }
  EXPECT_EQ(lines, expected);
  // Empty cells get a line too, such as "curricula4=" in [week3], so there are 8 headings and 8 x
  // 11 keys, 96 lines in all.
  EXPECT_EQ(lines.size(), 8 + 88);
}

// The limit applies to reading and counts code page 936 bytes. "AB" and nine Chinese characters
// take 2 + 18 = 20 bytes; reading gives back 2 + 16 = 18, because byte 19 is the first half of a
// character.
TEST_F(TimetableFile, ReadsBackAtMostNineteenBytesNeverHalfACharacter) {
  struct Case {
    int row, column;
    QString saved, readBack;
  };
  const Case cases[] = {
      {2, 1, "ABCDEFGHIJKLMNOPQRSTUVWXY", "ABCDEFGHIJKLMNOPQRS"},  // 25 bytes saved whole, 19 back
      {10, 0, "0123456789012345678", "0123456789012345678"},       // exactly 19: whole
      {10, 7, "语文数学英语物理化学生物", "语文数学英语物理化"},  // 24 bytes: 9 characters, not 9.5
      {9, 4, "A语文数学英语物理化", "A语文数学英语物理化"},         // 19 bytes, a character at the end
      {9, 5, "AB语文数学英语物理化", "AB语文数学英语物理"},         // 20 bytes: the last would be cut in half
      {5, 2, "", ""},
  };
  TimetableCells cells;
  for (const Case& c : cases) cells[c.row][c.column] = c.saved;
  writeTimetable(ini, cells);

  for (const Case& c : cases) {
    const TimetableKey where = timetableKey(c.row, c.column);
    // The line breaks on both sides tie the match to a whole line, which proves that the saved
    // text was not shortened.
    EXPECT_TRUE(fileText().contains("\r\n" + where.key + "=" + c.saved + "\r\n")) << c.saved.toStdString();
  }
  const TimetableCells back = readTimetable(ini);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved.toStdString());
    EXPECT_EQ(back[c.row][c.column], c.readBack);
  }
}

// 保存 rewrites the file once; the bytes are those of writing cell after cell.
TEST_F(TimetableFile, SaveWritesWhatCellByCellWritesWrote) {
  const std::string before = langyu::text::utf8ToCp936(
      "; 课程表\r\n[week3]\r\ncurricula4=体育\r\nnote=keep\r\n[TIME]\r\ntime0=6:50\r\ntime10=21:00\r\n"
      "[other]\r\nx=1\r\n");
  struct Case {
    int row, column;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "7:00"},  // replaces a value in a section named in another case
      {10, 0, ""},     // cleared
      {4, 3, ""},      // cleared, the section's other key kept
      {2, 3, "美术"},  {10, 7, "晚自习"}, {5, 1, "a=b"}, {1, 6, "Ｂ班"},
  };
  TimetableCells cells;
  for (const Case& c : cases) cells[c.row][c.column] = QString::fromUtf8(c.text);

  const std::string reference = dir.write("reference.ini", before);
  CIniFile oneByOne;
  oneByOne.SpecifyIni(QString::fromStdString(reference));
  // The reference starts from the same bytes as syllabus.ini and receives all 88 cells one at a
  // time, the empty ones included.
  for (int row = 0; row < kTimetableRows; ++row) {
    for (int column = 0; column < kTimetableColumns; ++column) {
      const TimetableKey where = timetableKey(row, column);
      ASSERT_TRUE(oneByOne.WriteString(where.section, where.key, cells[row][column]));
    }
  }
  dir.write("syllabus.ini", before);
  writeTimetable(ini, cells);
  EXPECT_TRUE(ini.ErrorMsg.isEmpty());
  EXPECT_EQ(TempDir::read(path), TempDir::read(reference));
  // The grids can be equal because each text is within the 19 bytes that reading allows. "a=b"
  // also shows that an equals sign inside a value survives.
  EXPECT_EQ(readTimetable(ini), cells);
}

TEST_F(TimetableFile, ReadOnlyFileIsRefusedAndKept) {
  const std::string before = "[time]\r\ntime0=7:00\r\n";
  dir.write("syllabus.ini", before);
  ::chmod(path.c_str(), 0444);
  TimetableCells cells;
  cells[0][0] = "8:00";
  writeTimetable(ini, cells);
  // A failed save is reported through ErrorMsg, which stays empty after a successful one.
  EXPECT_EQ(ini.ErrorMsg, "写入失败");
  EXPECT_EQ(TempDir::read(path), before);
}

// time0 under [other] must not fill the first cell, which stays empty as [time] has no time0 of
// its own. time11 lies past the last row, 10.
TEST_F(TimetableFile, IgnoresOtherSectionsAndKeysAndReadsSectionsInAnyOrder) {
  const std::string text = langyu::text::utf8ToCp936(
      "[week7]\r\ncurricula10=周日晚\r\nnotes=x\r\n[other]\r\ntime0=no\r\n[time]\r\ntime10=21:00\r\ntime11=no\r\n");
  dir.write("syllabus.ini", text);
  const TimetableCells cells = readTimetable(ini);
  EXPECT_EQ(cells[10][7], "周日晚");
  EXPECT_EQ(cells[10][0], "21:00");
  EXPECT_EQ(cells[0][0], "");
}

}  // namespace
