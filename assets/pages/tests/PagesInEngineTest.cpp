// The calendar and world-time pages of the program folder in the web engine,
// set up as the page viewer sets it up (JavaScript on, no remote access):
// what they load, that their scripts run without an error, and what a user
// sees and can do on them.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrlQuery>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

#include <memory>

namespace {

const QString kDataDir = QStringLiteral(LANGYU_PAGES_DATA_DIR);
const QString kCalendar = QStringLiteral("万年历.htm");
const QString kWorldTime = QStringLiteral("世界时间.htm");

// Records every request; one that is not for a file is blocked, so no test
// sends anything over the network.
class RequestLog : public QWebEngineUrlRequestInterceptor {
 public:
  void interceptRequest(QWebEngineUrlRequestInfo& info) override {
    urls.append(info.requestUrl());
    if (!info.requestUrl().isLocalFile()) info.block(true);
  }
  QList<QUrl> urls;
};

// A page that keeps what its scripts report as warnings and errors.
class RecordingPage : public QWebEnginePage {
 public:
  using QWebEnginePage::QWebEnginePage;
  QStringList problems;

 protected:
  void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int line,
                                const QString& source) override {
    if (level != InfoMessageLevel) problems.append(QStringLiteral("%1:%2: %3").arg(source).arg(line).arg(message));
  }
};

enum class Remote { Off, AllowedToBeSeen };

class PageView {
 public:
  // The viewer switches remote access off. A view that allows it lets every
  // request a page would make reach the request log, where it is stopped.
  explicit PageView(Remote remote = Remote::Off) : page_(std::make_unique<RecordingPage>(&profile_)) {
    profile_.setUrlRequestInterceptor(&requests_);
    page_->settings()->setAttribute(QWebEngineSettings::JavascriptEnabled, true);
    page_->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls,
                                    remote == Remote::AllowedToBeSeen);
    view_.setPage(page_.get());
    view_.resize(809, 433);
    view_.show();
  }

  // Loads a page of the data folder with its clock set to `now`, and waits
  // until the page has drawn itself.
  bool open(const QString& file, const QString& now) {
    QUrl url = QUrl::fromLocalFile(kDataDir + "/" + file);
    url.setQuery(QUrlQuery{{"now", now}});
    view_.load(url);
    return waitFor("document.documentElement && document.documentElement.dataset.drawn");
  }

  QVariant js(const QString& script) {
    QVariant result;
    QEventLoop loop;
    page_->runJavaScript(script, [&](const QVariant& value) {
      result = value;
      loop.quit();
    });
    loop.exec();
    return result;
  }

  QString text(const QString& script) { return js(script).toString(); }

  bool waitFor(const QString& condition) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 30000) {
      if (js("!!(" + condition + ")").toBool()) return true;
      QEventLoop loop;
      QTimer::singleShot(20, &loop, &QEventLoop::quit);
      loop.exec();
    }
    return false;
  }

  const QList<QUrl>& requests() const { return requests_.urls; }
  const QStringList& problems() const { return page_->problems; }

 private:
  QWebEngineProfile profile_;  // off the record: nothing is stored between tests
  RequestLog requests_;
  std::unique_ptr<RecordingPage> page_;
  QWebEngineView view_;
};

TEST(PagesInEngine, AskForNothingButFilesOfTheDataFolderAndRunWithoutErrors) {
  const QString dataDir = QDir(kDataDir).canonicalPath() + "/";
  for (const auto& [page, now] : {std::pair{kCalendar, QStringLiteral("2026-02-17")},
                                  std::pair{kWorldTime, QStringLiteral("2026-07-01T04:00:00Z")}}) {
    SCOPED_TRACE(page.toStdString());
    PageView view(Remote::AllowedToBeSeen);
    ASSERT_TRUE(view.open(page, now));
    EXPECT_GE(view.requests().size(), 3);  // the page and its scripts
    for (const QUrl& url : view.requests()) {
      SCOPED_TRACE(url.toString().toStdString());
      ASSERT_TRUE(url.isLocalFile()) << url.toString().toStdString();
      const QFileInfo file(url.toLocalFile());
      EXPECT_TRUE(file.isFile());
      EXPECT_TRUE(file.canonicalFilePath().startsWith(dataDir));
    }
    EXPECT_EQ(view.problems().join('\n').toStdString(), "");
  }
}

TEST(CalendarPage, OpensOnTodayWithItsLunarDateFestivalAndDayOff) {
  PageView view;
  ASSERT_TRUE(view.open(kCalendar, "2026-02-17"));
  EXPECT_EQ(view.js("document.querySelectorAll('#days .day').length").toInt(), 42);
  EXPECT_EQ(view.text("document.querySelector('.day.today').dataset.date"), "2026-2-17");
  EXPECT_EQ(view.text("document.querySelector('.day.today .label').textContent"), "春节");
  EXPECT_EQ(view.text("document.querySelector('.day.today .mark').textContent"), "休");
  EXPECT_EQ(view.text("yearSelect.value + '-' + monthSelect.value"), "2026-2");
  EXPECT_EQ(view.text("detailLunar.textContent"), "农历正月初一");
  EXPECT_EQ(view.text("yearTitle.textContent"), "丙午年 【马年】");
  EXPECT_EQ(view.text("document.querySelector('[data-date=\"2026-2-14\"] .mark').textContent"), "班");
}

TEST(CalendarPage, NavigatesByMonthYearAndChoiceWithinTheRange) {
  PageView view;
  ASSERT_TRUE(view.open(kCalendar, "2026-02-17"));
  // Chooses a value in a drop-down list as a user does.
  view.js("window.pick = (list, value) => { list.value = value; list.dispatchEvent(new Event('change')); }");
  struct Step {
    const char* action;
    const char* shown;       // year-month after the action
    const char* selected;    // the day the panel tells about
    bool atFirst, atLast;    // "previous month" / "next month" switched off
  };
  const Step steps[] = {
      {"nextMonth.click()", "2026-3", "2026年3月1日 星期日", false, false},
      {"document.querySelector('[data-date=\"2026-3-3\"]').click()", "2026-3", "2026年3月3日 星期二", false, false},
      {"prevYear.click()", "2025-3", "2025年3月1日 星期六", false, false},
      {"document.querySelector('[data-date=\"2025-4-1\"]').click()", "2025-4", "2025年4月1日 星期二", false, false},
      {"todayButton.click()", "2026-2", "2026年2月17日 星期二", false, false},
      {"pick(yearSelect, '2100'); pick(monthSelect, '12')", "2100-12", "2100年12月1日 星期三", false, true},
      {"nextMonth.click(); nextYear.click()", "2100-12", "2100年12月1日 星期三", false, true},
      {"pick(yearSelect, '1900'); pick(monthSelect, '1')", "1900-1", "1900年1月1日 星期一", true, false},
      {"prevMonth.click()", "1900-1", "1900年1月1日 星期一", true, false},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.action);
    view.js(QString::fromUtf8(step.action));
    EXPECT_EQ(view.text("yearSelect.value + '-' + monthSelect.value"), step.shown);
    EXPECT_EQ(view.text("detailDate.textContent"), QString::fromUtf8(step.selected));
    EXPECT_EQ(view.js("prevMonth.disabled").toBool(), step.atFirst);
    EXPECT_EQ(view.js("nextMonth.disabled").toBool(), step.atLast);
  }
}

TEST(WorldTimePage, ShowsEveryCityWithItsSummerTimeAndTicks) {
  PageView view;
  ASSERT_TRUE(view.open(kWorldTime, "2026-07-01T04:00:00Z"));
  const auto card = [&](const char* zone, const char* part) {
    return view.text(QStringLiteral("document.querySelector('[data-zone=\"%1\"] %2').textContent")
                         .arg(QLatin1String(zone), QLatin1String(part)));
  };
  const auto summer = [&](const char* zone) {
    return !view.js(QStringLiteral("document.querySelector('[data-zone=\"%1\"] .summer').hidden")
                        .arg(QLatin1String(zone))).toBool();
  };
  EXPECT_EQ(view.js("document.querySelectorAll('.city').length").toInt(), 20);
  struct Case {
    const char* zone;
    const char* hourMinute;
    const char* difference;
    bool summerTime;
  };
  const Case cases[] = {
      {"Asia/Shanghai", "12:00", "与北京同时", false},
      {"America/New_York", "00:00", "比北京晚 12 小时", true},
      {"Europe/London", "05:00", "比北京晚 7 小时", true},
      {"Australia/Sydney", "14:00", "比北京早 2 小时", false},
      {"Asia/Kolkata", "09:30", "比北京晚 2 小时 30 分", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    EXPECT_TRUE(card(c.zone, ".time").startsWith(c.hourMinute));
    EXPECT_EQ(card(c.zone, ".difference"), QString::fromUtf8(c.difference));
    EXPECT_EQ(summer(c.zone), c.summerTime);
  }
  EXPECT_TRUE(view.text("homeLine.textContent").startsWith("北京时间 2026年7月1日 星期三"));
  const QString first = card("America/New_York", ".time");
  EXPECT_TRUE(view.waitFor(QStringLiteral("document.querySelector('[data-zone=\"America/New_York\"] .time')"
                                          ".textContent !== '%1'").arg(first)));
}

}  // namespace

int main(int argc, char** argv) {
  // The web engine's sandbox refuses to start for root, as tests run in CI.
  if (::geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX")) {
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  }
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  ::testing::InitGoogleTest(&argc, argv);
  QApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
