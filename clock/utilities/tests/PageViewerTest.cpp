// The page viewer in this process (Form5 in a web view) and in its own
// process (clock-pages, as Clock runs it), on the program folder's pages.
#include <gtest/gtest.h>
#include <signal.h>

#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "testsupport/Wait.h"
#include "utilities/Form5.h"
#include "utilities/PageViewerProcess.h"

using namespace langyu::clock;

namespace {

// The build defines LANGYU_DIST_DIR as a string literal; the pages and the clock-pages program are
// both taken from that folder.
const QString kProgramFolder = QStringLiteral(LANGYU_DIST_DIR);

TEST(PageViewer, OpensAPageAndSwitchesTheSameWindowToTheOther) {
  Form5 form(kProgramFolder);
  QSignalSpy drawn(&form, &Form5::pageDrawn);
  form.openPage(Page::Calendar);
  EXPECT_TRUE(form.isVisible());
  // The title changes at once, before the page has been drawn; the wait that follows runs the
  // event loop until pageDrawn arrives or 30 seconds pass.
  EXPECT_EQ(form.windowTitle(), "万年历");
  ASSERT_TRUE(drawn.wait(30000));
  // takeFirst also empties the spy, so the next page's signal is again the first entry.
  EXPECT_EQ(drawn.takeFirst().at(0).toString(), "万年历");
  EXPECT_EQ(form.WebBrowser1()->url().toLocalFile(), kProgramFolder + "/data/万年历.htm");

  form.Command2Click();  // 世界时间
  EXPECT_EQ(form.windowTitle(), "世界时间");
  ASSERT_TRUE(drawn.wait(30000));
  EXPECT_EQ(drawn.takeFirst().at(0).toString(), "世界时间");
  EXPECT_EQ(form.WebBrowser1()->url().toLocalFile(), kProgramFolder + "/data/世界时间.htm");

  form.Command1Click();  // 万年历
  EXPECT_EQ(form.windowTitle(), "万年历");
  // Called without waiting for the page just requested, so leaving has to work while a page may
  // still be loading.
  form.Command3Click();  // 退出
  EXPECT_FALSE(form.isVisible());
}

// runJavaScript returns at once and delivers its value later through the event loop, so this waits
// for the callback. The flag is needed because an empty string can be a real result.
QString evaluate(QWebEngineView& view, const QString& script) {
  QString result;
  bool done = false;
  view.page()->runJavaScript(script, [&](const QVariant& value) {
    result = value.toString();
    done = true;
  });
  langyu::testing::waitUntil([&] { return done; });
  return result;
}

TEST(PageViewer, OnAFakeClockThePagesShowItsDayAfterEverySwitch) {
  Form5 form(kProgramFolder);
  QSignalSpy drawn(&form, &Form5::pageDrawn);
  // The moment is given only here. The later switches pass none, yet the pages must still show 17
  // February 2026.
  form.openPage(Page::Calendar, QDateTime(QDate(2026, 2, 17), QTime(9, 30)));
  ASSERT_TRUE(drawn.wait(30000));
  EXPECT_EQ(evaluate(*form.WebBrowser1(), "document.querySelector('.day.today').dataset.date"), "2026-2-17");
  form.Command2Click();
  ASSERT_TRUE(drawn.wait(30000));
  EXPECT_TRUE(evaluate(*form.WebBrowser1(), "homeLine.textContent").startsWith("北京时间 2026年2月17日"));
  form.Command1Click();
  ASSERT_TRUE(drawn.wait(30000));
  EXPECT_EQ(evaluate(*form.WebBrowser1(), "document.querySelector('.day.today').dataset.date"), "2026-2-17");
}

TEST(PageViewerProcess, OneViewerServesBothPagesAndEndsWithClock) {
  // Kept outside the block so that the process can still be looked up after its owner is
  // destroyed.
  qint64 pid = 0;
  {
    PageViewerProcess viewer(kProgramFolder + "/clock-pages", kProgramFolder);
    QSignalSpy drawn(&viewer, &PageViewerProcess::pageDrawn);
    EXPECT_FALSE(viewer.isRunning());
    ASSERT_TRUE(viewer.openPage(Page::Calendar));
    pid = viewer.processId();
    ASSERT_GT(pid, 0);
    // The longer limit also covers starting the process; the second page needs only the viewer
    // already running.
    ASSERT_TRUE(langyu::testing::waitUntil([&] { return drawn.size() >= 1; }, std::chrono::seconds(60)));
    EXPECT_EQ(drawn.takeFirst().at(0).toString(), "万年历");

    ASSERT_TRUE(viewer.openPage(Page::WorldTime));
    ASSERT_TRUE(langyu::testing::waitUntil([&] { return drawn.size() >= 1; }, std::chrono::seconds(30)));
    EXPECT_EQ(drawn.takeFirst().at(0).toString(), "世界时间");
    // An unchanged process id shows that the second page went to the same viewer and no new one
    // was started.
    EXPECT_EQ(viewer.processId(), pid);
  }
  // Signal 0 delivers nothing and only asks whether the process exists. An ended child that nobody
  // has waited for would still be found, so this also checks that the destructor reaps it.
  EXPECT_NE(::kill(static_cast<pid_t>(pid), 0), 0);  // reaped: gone with its owner
}

TEST(PageViewerProcess, AMissingViewerProgramIsReported) {
  PageViewerProcess viewer("/nonexistent/clock-pages", kProgramFolder);
  // The failure to start must come back from the call itself, so that the caller can react to it
  // at once.
  EXPECT_FALSE(viewer.openPage(Page::Calendar));
  EXPECT_FALSE(viewer.isRunning());
}

}  // namespace
