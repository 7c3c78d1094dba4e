// Opening the utility windows as Clock's menu and the faces' double clicks do.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "testsupport/TempDir.h"
#include "utilities/DigitLabel.h"
#include "utilities/Form6.h"
#include "utilities/Form8.h"
#include "utilities/UtilityWindows.h"
#include "utilities/frmAbout.h"

using namespace langyu::clock;
using langyu::testing::TempDir;

namespace {

// Runs the real UtilityWindows with two services replaced: messages are collected instead of
// shown, and the page viewer is a program path that does not exist, so that opening a page fails.
class OpeningUtilities : public ::testing::Test {
 protected:
  OpeningUtilities() {
    UtilityServices services;
    services.programFolder = QString::fromStdString(dir.path().string());
    services.showMessage = [this](const QString& text, const QString&) { messages.push_back(text); };
    services.pageViewerProgram = "/nonexistent/clock-pages";
    windows = std::make_unique<UtilityWindows>(std::move(services));
  }
  // Closing merely posts the deletion of a window that deletes itself on close. No event loop runs
  // in these tests, so the posted deletion is delivered by hand; without that the window would
  // still exist when the test looks.
  static void unload(QWidget* window) {
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  TempDir dir;
  std::vector<QString> messages;
  // Declared last and so destroyed first, while the messages its callback writes to still exist.
  std::unique_ptr<UtilityWindows> windows;
};

TEST_F(OpeningUtilities, AnOpenWindowIsShownAgainAndAClosedOneStartsAfresh) {
  windows->openStopwatch();
  // A QPointer turns null when its window is deleted, which is how the test tells an unloaded
  // window from a hidden one.
  QPointer<Form6> first = windows->stopwatch();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->isVisible());
  first->findChild<QPushButton*>("Command1")->click();  // 开始计时
  first->showMinimized();

  windows->openStopwatch();  // the same window, its measurement running on
  EXPECT_EQ(windows->stopwatch(), first.data());
  EXPECT_FALSE(first->isMinimized());
  EXPECT_TRUE(first->findChild<QTimer*>("Timer1")->isActive());

  unload(first);
  EXPECT_TRUE(first.isNull());
  EXPECT_EQ(windows->stopwatch(), nullptr);
  windows->openStopwatch();
  ASSERT_NE(windows->stopwatch(), nullptr);
  // An idle timer and hundredths at "00" show that this is a new window and that nothing of the
  // earlier measurement was kept.
  EXPECT_FALSE(windows->stopwatch()->findChild<QTimer*>("Timer1")->isActive());
  EXPECT_EQ(windows->stopwatch()->findChild<DigitLabel*>("LabelMS")->text(), "00");
}

TEST_F(OpeningUtilities, TimetableAndAboutBoxOpenOnceEach) {
  windows->openTimetable();
  windows->openTimetable();
  windows->openAbout();
  windows->openAbout();
  int timetables = 0, aboutBoxes = 0;
  // The application's list also holds hidden windows, so these are passed over; each comparison
  // adds 1 or 0.
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    timetables += w->objectName() == "Form8";
    aboutBoxes += w->objectName() == "frmAbout";
  }
  EXPECT_EQ(timetables, 1);
  EXPECT_EQ(aboutBoxes, 1);
  unload(windows->about());
  EXPECT_EQ(windows->about(), nullptr);
}

TEST_F(OpeningUtilities, AViewerThatCannotStartIsReported) {
  windows->openPage(Page::Calendar);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_TRUE(messages[0].contains("万年历"));
}

}  // namespace
