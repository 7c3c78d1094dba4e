#pragma once
// The course timetable "课程表": an 11 × 8 grid of cells read from and saved
// to syllabus.ini. "修改" shows the buttons that clear, save and read again;
// the cells are always editable. Closing the window drops unsaved edits.
// A save the file refuses is told to the user: the cells keep their texts.

#include <QWidget>

#include <array>
#include <functional>

#include "settings/CIniFile.h"
#include "utilities/Timetable.h"

class QLineEdit;
class QPushButton;

class Form8 : public QWidget {
 public:
  // `showMessage(text, title)` shows a message box without blocking.
  explicit Form8(const QString& programFolder,
                 std::function<void(const QString&, const QString&)> showMessage = {}, QWidget* parent = nullptr);

  void Check1Click(bool pressed);  // "修改"
  void Command1Click();            // "清空"
  void Command2Click();            // "保存"
  void Command3Click();            // "重新读取"
  void Command4Click();            // "退出"

 private:
  void placeTitleAndLabels();
  void placeCells();
  void placeButtons();
  void readAllCells();
  void writeAllCells();
  QPushButton* button(const char* name, const QString& caption, int leftTwips, int topTwips, int widthTwips);

  langyu::clock::CIniFile file_;
  QString filePath_;
  std::function<void(const QString&, const QString&)> showMessage_;
  // Text<column>(row), as the controls are named.
  std::array<std::array<QLineEdit*, langyu::clock::kTimetableRows>, langyu::clock::kTimetableColumns> Text_{};
  QPushButton* Check1_ = nullptr;
  QPushButton* Command1_ = nullptr;
  QPushButton* Command2_ = nullptr;
  QPushButton* Command3_ = nullptr;
  QPushButton* Command4_ = nullptr;
};
