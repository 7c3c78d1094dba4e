// What a user of any program of the suite meets from Qt itself: standard
// buttons and dialogs, context menus, the date picker and the typefaces. This
// file is compiled into the helper's own tests and into each program's widget
// tests, whose application is made by the same helper as the program's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <functional>
#include <memory>

namespace {

QString buttonBoxText(QDialogButtonBox::StandardButton which) {
  QDialogButtonBox box(which);
  return box.button(which)->text();
}

QString messageBoxText(QMessageBox::StandardButton which) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("标题"), QStringLiteral("正文"), which);
  return box.button(which)->text();
}

QString lineEditMenuFirstEntry() {
  QLineEdit edit;
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  const QAction* first = menu->actions().value(0);
  return first ? first->text().section(QLatin1Char('\t'), 0, 0) : QString();  // without its shortcut
}

QString datePickerMonth() {
  QDateEdit picker(QDate(2024, 1, 5));
  picker.setDisplayFormat(QStringLiteral("MMMM"));
  return picker.text();
}

QString drawnFamily(const char* named) { return QFontInfo(QFont(QString::fromUtf8(named))).family(); }

struct StandardText {
  const char* what;
  std::function<QString()> shown;
  const char* expected;
};

const StandardText kTexts[] = {
    {"button box Cancel", [] { return buttonBoxText(QDialogButtonBox::Cancel); }, "取消"},
    {"button box OK", [] { return buttonBoxText(QDialogButtonBox::Ok); }, "确定"},
    {"message box Yes", [] { return messageBoxText(QMessageBox::Yes); }, "是(&Y)"},
    {"message box No", [] { return messageBoxText(QMessageBox::No); }, "否(&N)"},
    {"colour picker title", [] { return QColorDialog().windowTitle(); }, "选择颜色"},
    {"edit box context menu", lineEditMenuFirstEntry, "撤消(&U)"},
    {"date picker month", datePickerMonth, "一月"},
    {"黑体", [] { return drawnFamily("黑体"); }, "Noto Sans CJK SC"},
    {"宋体", [] { return drawnFamily("宋体"); }, "Noto Serif CJK SC"},
    {"楷体_GB2312", [] { return drawnFamily("楷体_GB2312"); }, "AR PL UKai CN"},
    {"font of standard dialogs", [] { return QFontInfo(QApplication::font()).family(); }, "Noto Sans CJK SC"},
};

TEST(StandardTexts, StandardButtonsDialogsMenusDatesAndTypefacesAreChinese) {
  for (const StandardText& text : kTexts) EXPECT_EQ(text.shown().toStdString(), text.expected) << text.what;
  EXPECT_EQ(QApplication::font().pointSize(), 9);
}

}  // namespace
