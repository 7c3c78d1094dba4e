// The panel's message boxes on Qt: one box per message at a time, however
// often the button that asks for it is clicked.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "QtPanelDialogs.h"

using langyu::clock::QtPanelDialogs;

namespace {

QList<QMessageBox*> shownBoxes() {
  QList<QMessageBox*> boxes;
  for (QWidget* w : QApplication::topLevelWidgets()) {
    if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) boxes.append(box);
  }
  return boxes;
}

// "title|text" of every box on screen, sorted.
std::vector<std::string> shownTexts() {
  std::vector<std::string> texts;
  for (const QMessageBox* box : shownBoxes()) texts.push_back((box->windowTitle() + "|" + box->text()).toStdString());
  std::sort(texts.begin(), texts.end());
  return texts;
}

std::vector<std::string> shown(std::initializer_list<QString> texts) {
  std::vector<std::string> out;
  for (const QString& text : texts) out.push_back(("朗屿时钟|" + text).toStdString());
  std::sort(out.begin(), out.end());
  return out;
}

void closeBox(const QString& text) {
  for (QMessageBox* box : shownBoxes()) {
    if (box->text() == text) box->button(QMessageBox::Ok)->click();
  }
}

TEST(QtPanelDialogs, RepeatedMessageDoesNotStackAndOpensAgainOnceClosed) {
  QtPanelDialogs dialogs;
  const QString period = QStringLiteral("自动透明等待时间不在（1000-65535）值范围内");
  const QString sound = QStringLiteral("无法播放这个声音文件，请用“浏览”重新选择。");

  for (int click = 0; click < 3; ++click) dialogs.showMessage(period, "朗屿时钟");
  dialogs.showMessage(sound, "朗屿时钟");
  dialogs.showMessage(sound, "朗屿时钟");
  EXPECT_EQ(shownTexts(), shown({period, sound}));

  // OK closes the box; the next click shows the message again, once.
  closeBox(period);
  EXPECT_EQ(shownTexts(), shown({sound}));
  dialogs.showMessage(period, "朗屿时钟");
  dialogs.showMessage(period, "朗屿时钟");
  EXPECT_EQ(shownTexts(), shown({period, sound}));

  // Closed boxes are deleted, not kept hidden.
  closeBox(period);
  closeBox(sound);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int remaining = 0;
  for (QWidget* w : QApplication::topLevelWidgets()) remaining += qobject_cast<QMessageBox*>(w) != nullptr;
  EXPECT_EQ(remaining, 0);
}

}  // namespace
