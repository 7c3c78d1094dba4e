// The panel's dialogs on Qt: one message box per message at a time, however
// often the button that asks for it is clicked; the file and colour dialogs
// through the helper program, here a script standing in for it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "host/QtPanelDialogs.h"
#include "testsupport/TempDir.h"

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
  QtPanelDialogs dialogs("/nonexistent/clock-dialog");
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

// A stand-in for clock-dialog: records its arguments, answers with `output`
// and ends with `exitCode`.
struct FakeHelper {
  langyu::testing::TempDir dir;
  QString program;
  FakeHelper(const std::string& output, int exitCode) {
    const std::string path = dir.write("clock-dialog", "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" +
                                                           dir.file("arguments") + "\"\nprintf '" + output +
                                                           "'\nexit " + std::to_string(exitCode) + "\n");
    ::chmod(path.c_str(), 0755);
    program = QString::fromStdString(path);
  }
  std::string arguments() const { return langyu::testing::TempDir::read(dir.file("arguments")); }
};

TEST(QtPanelDialogs, SoundFileAnswerComesFromTheHelper) {
  using Choice = langyu::clock::PanelDialogs::FileChoice;
  const struct {
    const char* what;
    std::string output;
    int exitCode;
    Choice choice;
    QString path;
  } cases[] = {
      {"chosen", "chosen\\n/音乐/钟 声.wav\\n", 0, Choice::Chosen, "/音乐/钟 声.wav"},
      {"cancelled", "cancelled\\n", 0, Choice::Cancelled, {}},
      {"helper failed", "chosen\\n/x.wav\\n", 1, Choice::Failed, {}},
      {"garbled", "whatever", 0, Choice::Failed, {}},
  };
  for (const auto& c : cases) {
    FakeHelper helper(c.output, c.exitCode);
    QtPanelDialogs dialogs(helper.program);
    const auto answer = dialogs.chooseSoundFile("/opt/朗屿时钟/sounds");
    EXPECT_EQ(answer.choice, c.choice) << c.what;
    EXPECT_EQ(answer.path, c.path) << c.what;
    EXPECT_EQ(helper.arguments(), "sound-file\n/opt/朗屿时钟/sounds\n") << c.what;
  }
  QtPanelDialogs missing("/nonexistent/clock-dialog");
  EXPECT_EQ(missing.chooseSoundFile("/tmp").choice, Choice::Failed);
}

TEST(QtPanelDialogs, ColourAnswerComesFromTheHelper) {
  const struct {
    std::string output;
    int exitCode;
    std::optional<QColor> colour;
  } cases[] = {
      {"chosen\\n#123456\\n", 0, QColor(0x12, 0x34, 0x56)},
      {"cancelled\\n", 0, std::nullopt},
      {"chosen\\nred\\n", 0, std::nullopt},
      {"chosen\\n#123456\\n", 3, std::nullopt},
  };
  for (const auto& c : cases) {
    FakeHelper helper(c.output, c.exitCode);
    QtPanelDialogs dialogs(helper.program);
    EXPECT_EQ(dialogs.chooseColour(QColor(0xFF, 0x80, 0xFF)), c.colour) << c.output;
    EXPECT_EQ(helper.arguments(), "colour\n#ff80ff\n") << c.output;
  }
}

}  // namespace
