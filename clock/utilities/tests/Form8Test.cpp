/*
 * Tests the timetable window against a syllabus.ini in a temporary folder that each test gets
 * afresh. Cells are found by column and row, edited directly, and saved, reloaded or cleared
 * through the form's button handlers. The results are compared with the raw bytes of the file,
 * which holds CP936 text with CRLF line ends.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QLineEdit>
#include <QPushButton>

#include "testsupport/TempDir.h"
#include "text/Cp936.h"
#include "utilities/Form8.h"

using langyu::testing::TempDir;

namespace {

class TimetableWindow : public ::testing::Test {
 protected:
  // Column 0 holds the times and columns 1 to 7 the days: cell (0, 10) is time10 in [time], and
  // cell (7, 10) is curricula10 in [week7].
  QLineEdit* cell(const Form8& form, int column, int row) const {
    return form.findChild<QLineEdit*>(QStringLiteral("Text%1_%2").arg(column).arg(row));
  }
  QPushButton* button(const Form8& form, const char* name) const { return form.findChild<QPushButton*>(name); }
  std::string file() const { return TempDir::read(dir.file("syllabus.ini")); }

  // Must stand before folder, whose initialiser asks it for the path.
  TempDir dir;
  QString folder = QString::fromStdString(dir.path().string());
};

TEST_F(TimetableWindow, FreshInstallationShowsEmptyCellsAndTheFirstSaveCreatesTheFile) {
  Form8 form(folder);
  EXPECT_EQ(form.windowTitle(), "课程表");
  // 8 columns of 11 rows make 88 cells.
  EXPECT_EQ(form.findChildren<QLineEdit*>().size(), 88);
  for (QLineEdit* c : form.findChildren<QLineEdit*>()) EXPECT_TRUE(c->text().isEmpty());
  // Opening the window only reads; the file first appears with a save.
  EXPECT_FALSE(std::filesystem::exists(dir.file("syllabus.ini")));

  // Row 10 is the last row and column 7 the last column, so these two cells check the far ends of
  // the table.
  cell(form, 0, 10)->setText("20:00");
  cell(form, 7, 10)->setText("晚自习");
  form.Command2Click();
  const std::string text = file();
  // Empty cells are written too, as keys with nothing after the equals sign.
  EXPECT_NE(text.find("[time]\r\ntime0=\r\n"), std::string::npos);
  EXPECT_NE(text.find("time10=20:00\r\n"), std::string::npos);
  EXPECT_NE(text.find(langyu::text::utf8ToCp936("[week7]\r\ncurricula0=\r\n")), std::string::npos);
  EXPECT_NE(text.find(langyu::text::utf8ToCp936("curricula10=晚自习\r\n")), std::string::npos);
}

TEST_F(TimetableWindow, ASaveTheFileRefusesIsToldAndTheCellsKeepTheirTexts) {
  const std::string before = "[time]\r\ntime0=7:00\r\n";
  dir.write("syllabus.ini", before);
  ::chmod(dir.file("syllabus.ini").c_str(), 0444);
  // Collects what the form would show in a message box, so the test can check both the count and
  // the wording.
  std::vector<std::pair<QString, QString>> messages;
  Form8 form(folder, [&](const QString& text, const QString& title) { messages.emplace_back(text, title); });
  cell(form, 0, 0)->setText("8:00");
  form.Command2Click();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, "课程表");
  EXPECT_TRUE(messages[0].first.startsWith("课程表没有保存")) << messages[0].first.toStdString();
  EXPECT_TRUE(messages[0].first.contains("syllabus.ini"));
  EXPECT_EQ(cell(form, 0, 0)->text(), "8:00");
  // A refused save must leave the old contents byte for byte, not a truncated or half-written
  // file.
  EXPECT_EQ(file(), before);

  ::chmod(dir.file("syllabus.ini").c_str(), 0644);
  // The same form saves again without the cell being retyped, which shows that the refused edit
  // was still held.
  form.Command2Click();
  EXPECT_EQ(messages.size(), 1u);  // a save that succeeds says nothing
  EXPECT_NE(file().find("time0=8:00\r\n"), std::string::npos);
}

// The 25 letters reach the file whole; the cut to 19, ending at S, happens when the file is read,
// by 重新读取 or by a new window.
TEST_F(TimetableWindow, ALongNameIsSavedWholeAndComesBackCut) {
  const QString name = "ABCDEFGHIJKLMNOPQRSTUVWXY";
  {
    Form8 form(folder);
    cell(form, 3, 2)->setText(name);
    form.Command2Click();
    EXPECT_NE(file().find("curricula2=" + name.toStdString() + "\r\n"), std::string::npos);
    form.Command3Click();  // 重新读取
    EXPECT_EQ(cell(form, 3, 2)->text(), name.left(19));
    // Wider than its cell, the text shows its beginning (the cursor, which
    // the cell keeps in view, stands before the first character).
    EXPECT_EQ(cell(form, 3, 2)->cursorPosition(), 0);
  }
  Form8 reopened(folder);
  EXPECT_EQ(cell(reopened, 3, 2)->text(), name.left(19));
  EXPECT_EQ(cell(reopened, 3, 2)->cursorPosition(), 0);
}

TEST_F(TimetableWindow, EditToggleGovernsOnlyTheThreeButtons) {
  Form8 form(folder);
  // isVisible() is true only when the parent window is shown as well, so without this every button
  // would count as hidden.
  form.show();
  const auto shownButtons = [&] {
    std::string s;
    // The order is 清空, 重新读取, save, 退出; "0001" therefore means that only 退出 is visible.
    for (const char* b : {"Command1", "Command3", "Command2", "Command4"}) s += button(form, b)->isVisible() ? '1' : '0';
    return s;
  };
  EXPECT_EQ(shownButtons(), "0001");
  button(form, "Check1")->click();  // pressed
  EXPECT_TRUE(button(form, "Check1")->isChecked());
  EXPECT_EQ(shownButtons(), "1111");
  cell(form, 1, 1)->setText("数学");
  button(form, "Check1")->click();  // released: the edit stays, unsaved
  EXPECT_EQ(shownButtons(), "0001");
  EXPECT_EQ(cell(form, 1, 1)->text(), "数学");
  // The toggle hides buttons but does not lock the cells, so typing works in either state.
  EXPECT_FALSE(cell(form, 1, 1)->isReadOnly());
  EXPECT_FALSE(std::filesystem::exists(dir.file("syllabus.ini")));
}

TEST_F(TimetableWindow, ClearThenExitLeavesTheFileAsItWas) {
  // Built in CP936 because that is how the form reads the file; the cells then show the decoded
  // text.
  const std::string before = langyu::text::utf8ToCp936("[week1]\r\ncurricula1=语文\r\n[time]\r\ntime0=7:00\r\n");
  dir.write("syllabus.ini", before);
  Form8 form(folder);
  EXPECT_EQ(cell(form, 1, 1)->text(), "语文");
  EXPECT_EQ(cell(form, 0, 0)->text(), "7:00");
  form.show();
  form.Command1Click();  // 清空
  for (QLineEdit* c : form.findChildren<QLineEdit*>()) EXPECT_TRUE(c->text().isEmpty());
  form.Command4Click();  // 退出
  EXPECT_FALSE(form.isVisible());
  // Clearing empties the cells only. Leaving without a save must not write them out, so the file
  // keeps both entries.
  EXPECT_EQ(file(), before);
}

TEST_F(TimetableWindow, CellsTakeTheColoursOfTheirColumnAndRow) {
  Form8 form(folder);
  struct Case {
    int column, row;
    QColor colour;
  };
  // Columns 0 and 7 keep their own colour in the rows tried, 0 and 5. Between them the row
  // decides: rows 0, 9 and 10 are tinted, and row 4 is white.
  const Case cases[] = {
      {0, 0, QColor(0xC0, 0xFF, 0xC0)}, {0, 5, QColor(0xC0, 0xFF, 0xC0)}, {1, 0, QColor(0xC0, 0xC0, 0xFF)},
      {6, 9, QColor(0xC0, 0xC0, 0xFF)}, {3, 10, QColor(0xC0, 0xC0, 0xFF)}, {4, 4, Qt::white},
      {7, 0, QColor(0xC0, 0xFF, 0xFF)}, {7, 5, QColor(0xC0, 0xFF, 0xFF)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.column << "," << c.row);
    // Base is the palette role that a line edit fills its background with.
    EXPECT_EQ(cell(form, c.column, c.row)->palette().color(QPalette::Base), c.colour);
  }
}

}  // namespace
