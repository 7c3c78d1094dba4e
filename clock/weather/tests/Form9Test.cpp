// The weather page against a weather server on loopback: the regions and
// cities, "查看" without a city, the request for a city, the cut of the
// fixture pages, the stored file and what the view shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextCursor>
#include <QTextDocument>

#include <map>

#include "testsupport/TempDir.h"
#include "testsupport/Wait.h"
#include "text/Cp936.h"
#include "weather/Form9.h"
#include "weather/FragmentView.h"
#include "weather/PageFetch.h"
#include "weather/WeatherPage.h"

namespace langyu::clock::testing {
namespace {

// Converts by way of UTF-8. The explicit length makes QByteArray take its own copy, so the result
// outlives the local string.
QByteArray gbk(const QString& text) {
  const std::string bytes = text::utf8ToCp936(text.toStdString());
  return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// A program folder with its data folder.
struct ProgramFolder {
  // Must stay declared before `program`, whose initializer reads the folder's path.
  langyu::testing::TempDir dir;
  // The Chinese folder name makes every path in these tests carry characters outside ASCII.
  QString program = QString::fromStdString(dir.path().string()) + QStringLiteral("/程序");
  ProgramFolder() { QDir().mkpath(program + QStringLiteral("/data")); }
};

// Answers every request with the page set for its path and query, or 404.
class WeatherServer {
 public:
  // Listening without a port number lets the system pick a free one, which site() then reports.
  // One newConnection can stand for several waiting sockets, hence the loop. Each socket is also
  // the context of its own connection, so the lambda is gone once the socket is destroyed.
  WeatherServer() {
    server_.listen(QHostAddress::LocalHost);
    QObject::connect(&server_, &QTcpServer::newConnection, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { answer(socket); });
      }
    });
  }

  QString site() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  std::map<QByteArray, QByteArray> pages;  // "/search.php?city=..." → body in code page 936
  QList<QByteArray> requests;              // request lines

 private:
  // Runs at every readyRead, since a request may come in pieces: the bytes gather per socket until
  // the blank line that ends the headers. The second word of the request line is the key into
  // `pages`, so "GET /search.php?city=%B1%B1%BE%A9 HTTP/1.1" looks up
  // "/search.php?city=%B1%B1%BE%A9". Every complete request is recorded, one answered with 404
  // too.
  void answer(QTcpSocket* socket) {
    QByteArray& pending = buffers_[socket];
    pending += socket->readAll();
    if (!pending.contains("\r\n\r\n")) return;
    const QByteArray line = pending.left(pending.indexOf("\r\n"));
    requests << line;
    const QByteArray target = line.split(' ').value(1);
    const auto page = pages.find(target);
    const QByteArray body = page != pages.end() ? page->second : QByteArray("<html>not found</html>");
    socket->write((page != pages.end() ? "HTTP/1.1 200 OK\r\n" : "HTTP/1.1 404 Not Found\r\n") +
                  QByteArray("Content-Type: text/html; charset=gb2312\r\nConnection: close\r\nContent-Length: ") +
                  QByteArray::number(body.size()) + "\r\n\r\n" + body);
    // Closes only after the written answer has gone out, as Qt's sockets do, so the body is not
    // cut short.
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  std::map<QTcpSocket*, QByteArray> buffers_;
};

// Each test gets its own program folder and server. SetUp() writes the address and the start page,
// open() makes the form, and the tests then drive it through its child widgets, found by object
// name.
class Form9Test : public ::testing::Test {
 protected:
  void SetUp() override {
    QFile launch(folders.program + QStringLiteral("/launch.ini"));
    ASSERT_TRUE(launch.open(QIODevice::WriteOnly));
    // The port is known here because the server, a member, has been listening since the fixture
    // was constructed.
    launch.write(("[addresses]\nweather-site = " + server.site() + "\n").toUtf8());
    launch.close();
    QFile start(folders.program + QStringLiteral("/data/weather_Load.htm"));
    ASSERT_TRUE(start.open(QIODevice::WriteOnly));
    start.write(gbk(QStringLiteral("<html><body><p>请选择城市</p></body></html>")));
  }
  // Runs before the members are destroyed, so the form goes while its folder and server still
  // exist. A test that never called open() deletes a null pointer, which does nothing.
  void TearDown() override { delete form; }

  Form9& open() {
    form = new Form9(folders.program);
    form->load();
    form->show();
    return *form;
  }

  QComboBox* combo(const char* name) const { return form->findChild<QComboBox*>(QString::fromLatin1(name)); }
  QString label() const { return form->findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
  // Decodes the file from code page 936, so that tests can compare it with ordinary text.
  QString stored() const { return QString::fromStdString(text::cp936ToUtf8(langyu::testing::TempDir::read(storedPath()))); }
  std::string storedPath() const { return (folders.program + QStringLiteral("/data/weather.htm")).toStdString(); }
  QString shown() const { return form->W2()->toPlainText(); }

  // The region comes first because choosing it fills the city list. An empty city is not found
  // there, and the resulting index -1 leaves no city selected.
  void choose(const QString& region, const QString& city) {
    combo("Combo1")->setCurrentText(region);
    combo("Combo2")->setCurrentIndex(combo("Combo2")->findText(city));
  }

  // "查看", then the wait for the page.
  bool look() {
    // The label may still read "下载完成" from an earlier page. The wait is meaningful only because
    // the click itself changes the label before it returns, as FixturePagesAreCutStoredAndShown
    // checks.
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    return langyu::testing::waitUntil([this] { return label() == QStringLiteral("下载完成"); });
  }

  // Null while no box is open. The form's box does not hold up the click that opens it, so a test
  // can read it right afterwards.
  QMessageBox* message() const { return form->findChild<QMessageBox*>(QStringLiteral("message")); }

  ProgramFolder folders;
  WeatherServer server;
  QPointer<Form9> form;
};

TEST_F(Form9Test, RegionsFillTheCityListAndLookingWithoutACityAsksForOne) {
  open();
  ASSERT_EQ(combo("Combo1")->count(), 34);
  EXPECT_EQ(combo("Combo1")->currentIndex(), -1);
  // Read before the event loop has run; once the start page has loaded the label becomes "下载完成",
  // which other tests wait for.
  EXPECT_EQ(label(), QStringLiteral("查看完成"));

  choose(QStringLiteral("福建省"), QString());
  QStringList cities;
  for (int i = 0; i < combo("Combo2")->count(); ++i) cities << combo("Combo2")->itemText(i);
  EXPECT_EQ(cities.size(), 11);
  // The last two of the eleven entries, as they stand in the region table.
  EXPECT_EQ(cities.mid(9), (QStringList{"陇南", "庆阳"}));
  EXPECT_TRUE(combo("Combo2")->currentText().isEmpty());

  // A city chosen, then another region: the city list is cleared and "查看" asks for a city.
  choose(QStringLiteral("福建省"), QStringLiteral("厦门"));
  choose(QStringLiteral("海南省"), QString());
  // The three cities of 海南省 replace the eleven of 福建省 instead of being added to them.
  EXPECT_EQ(combo("Combo2")->count(), 3);
  form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
  ASSERT_TRUE(message());
  EXPECT_EQ(message()->text(), QStringLiteral("请选择城市!"));
  EXPECT_EQ(message()->windowTitle(), QStringLiteral("提示"));
  EXPECT_EQ(message()->icon(), QMessageBox::Information);
  EXPECT_TRUE(server.requests.isEmpty());
}

TEST_F(Form9Test, TheStartPageIsStoredWholeAndShown) {
  open();
  ASSERT_TRUE(langyu::testing::waitUntil([this] { return label() == QStringLiteral("下载完成"); }));
  // The start page has no markers, so the cut returns it whole; the style block in front and the
  // CR LF at the end come from storedPage().
  EXPECT_EQ(stored(), weather::kStyleBlock + QStringLiteral("<html><body><p>请选择城市</p></body></html>\r\n"));
  EXPECT_TRUE(shown().contains(QStringLiteral("请选择城市")));
}

TEST_F(Form9Test, FixturePagesAreCutStoredAndShown) {
  // As long as kMinimumDistance, so an end marker placed after the begin marker and this filler is
  // far enough away whatever else lies between.
  const QString far = QString(1500, u'晴');
  const QString script = QStringLiteral("<script>document.write('脚本运行了')</script>");
  struct Case {
    const char* name;
    QString city;
    QByteArray query;  // the city in code page 936, percent-encoded
    QString page;
    QString fragment;
  };
  const QString& b = weather::kBeginMarker;
  const QString& e = weather::kEndMarker;
  // In the third case the begin marker takes 19 characters and the 莆田 paragraph 12, so the first
  // end marker stands 31 characters after the begin marker's position and is passed over. The
  // second stands at 19 + 12 + 17 + 1500 + 9 = 1557 and ends the fragment, which therefore still
  // contains the first.
  const Case cases[] = {
      {"both markers", QStringLiteral("福州"), "%B8%A3%D6%DD",
       QStringLiteral("<html><body>广告") + b + script + QStringLiteral("<p>福州 多云</p>") + far + e +
           QStringLiteral("页脚</body></html>"),
       b + script + QStringLiteral("<p>福州 多云</p>") + far},
      {"no end marker", QStringLiteral("厦门"), "%CF%C3%C3%C5",
       QStringLiteral("<html><body>") + b + QStringLiteral("<p>厦门 晴</p></body></html>"),
       QStringLiteral("<html><body>") + b + QStringLiteral("<p>厦门 晴</p></body></html>")},
      {"end marker too close, then a second one", QStringLiteral("莆田"), "%C6%CE%CC%EF",
       QStringLiteral("<html>") + b + QStringLiteral("<p>莆田 小雨</p>") + e + far + QStringLiteral("<p>明天</p>") + e +
           QStringLiteral("页脚</html>"),
       b + QStringLiteral("<p>莆田 小雨</p>") + e + far + QStringLiteral("<p>明天</p>")},
  };
  // The key holds the city's percent-encoded bytes, so a request in another encoding would get the
  // 404 page, without the city's name.
  for (const Case& c : cases) server.pages["/search.php?city=" + c.query] = gbk(c.page);

  open();
  // Lets the start page finish, so that its completion is not taken for that of the first city.
  ASSERT_TRUE(langyu::testing::waitUntil([this] { return label() == QStringLiteral("下载完成"); }));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    choose(QStringLiteral("福建省"), c.city);
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Checked straight after the click, without running the event loop. look() below then clicks
    // again for the same city, so the last recorded request has the same address either way.
    EXPECT_EQ(label(), QStringLiteral("请 稍 后 …"));
    ASSERT_TRUE(look());
    EXPECT_EQ(server.requests.last(), "GET /search.php?city=" + c.query + " HTTP/1.1");
    EXPECT_EQ(stored(), weather::kStyleBlock + c.fragment + QStringLiteral("\r\n"));
    EXPECT_TRUE(shown().contains(c.city));
    EXPECT_FALSE(shown().contains(QStringLiteral("页脚")));
    EXPECT_FALSE(shown().contains(QStringLiteral("脚本运行了")));  // the page's script neither runs nor shows
    // The style block's BODY colour reaches the fragment's text.
    const QTextCursor city = form->W2()->document()->find(c.city);
    ASSERT_FALSE(city.isNull());
    // The cursor found has the city selected, and its format is that of the character before its
    // position, here the city's last one.
    EXPECT_EQ(city.charFormat().foreground().color(), QColor(Qt::red));
  }
  // The stored cut starts with the style block and the begin marker, without the end marker.
  choose(QStringLiteral("福建省"), QStringLiteral("福州"));
  // The loop ended on 莆田, whose stored page keeps one end marker, so the check needs 福州 again.
  ASSERT_TRUE(look());
  EXPECT_TRUE(stored().startsWith(weather::kStyleBlock + weather::kBeginMarker));
  EXPECT_FALSE(stored().contains(weather::kEndMarker));
}

TEST_F(Form9Test, TheViewReadsNoLocalFileAndFollowsNoLink) {
  const QString secret = folders.program + QStringLiteral("/secret.htm");
  QFile file(secret);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("<p>secret</p>");
  file.close();
  server.pages["/search.php?city=%B1%B1%BE%A9"] =
      gbk(QStringLiteral("<p>北京</p><img src=\"%1\"><a href=\"%1\">链接</a>").arg(QUrl::fromLocalFile(secret).toString()));
  open();
  choose(QStringLiteral("北京市"), QStringLiteral("北京"));
  ASSERT_TRUE(look());
  // Asks the view directly for the file as each kind of resource; an invalid variant means that
  // nothing was read.
  for (const int type : {QTextDocument::ImageResource, QTextDocument::HtmlResource, QTextDocument::StyleSheetResource}) {
    EXPECT_FALSE(form->W2()->loadResource(type, QUrl::fromLocalFile(secret)).isValid()) << type;
  }
  form->W2()->setSource(QUrl::fromLocalFile(secret));  // as a followed link would
  // The file's address also contains this word, but only inside attributes, which plain text
  // leaves out.
  EXPECT_FALSE(shown().contains(QStringLiteral("secret")));
}

TEST_F(Form9Test, AServersErrorPageIsShownAndAMissingDataFolderIsNotFatal) {
  open();
  ASSERT_TRUE(langyu::testing::waitUntil([this] { return label() == QStringLiteral("下载完成"); }));
  // Removed only now, because the start page is read from this folder.
  QDir(folders.program + QStringLiteral("/data")).removeRecursively();

  // The server's own error page is a page like any other.
  choose(QStringLiteral("天津市"), QStringLiteral("天津"));
  // Clears the start page's "下载完成", so that only the new look can bring it back.
  form->findChild<QLabel*>(QStringLiteral("Label1"))->setText(QString());
  ASSERT_TRUE(look());
  // No page was set for 天津, so this is the body the server sends with its 404.
  EXPECT_TRUE(shown().contains(QStringLiteral("not found")));
  // Storing failed and the folder was not made again, yet the page was shown and the label reached
  // its completed state.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(storedPath())));
}

// Fetches that bring no page at all: the page says why, the label does not
// call it a completed download.
TEST_F(Form9Test, AFetchWithoutAnAnswerSaysWhyAndIsNoCompletedDownload) {
  // A server that takes the request and never answers.
  QTcpServer silent;
  ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
  // The accepted sockets stay open and unread, so the fetch can end only through its timeout.
  QList<QTcpSocket*> held;
  QObject::connect(&silent, &QTcpServer::newConnection, [&] {
    while (QTcpSocket* socket = silent.nextPendingConnection()) held << socket;
  });
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
  // Read before close(), after which the server has no port. Nothing listens there any more, so a
  // connection is refused.
  const quint16 closedPort = closed.serverPort();
  closed.close();

  struct Case {
    const char* name;
    quint16 port;
    QString says;
  };
  const Case cases[] = {
      {"no answer in time", silent.serverPort(), QStringLiteral("天气网站没有及时响应，请稍后再试。")},
      {"no server", closedPort, QStringLiteral("无法打开天气网站")},
  };
  open();
  ASSERT_TRUE(langyu::testing::waitUntil([this] { return label() == QStringLiteral("下载完成"); }));
  // Set after the start page is through; it keeps the case without an answer down to half a
  // second.
  form->W1().setTransferTimeout(500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Rewritten while the form is open: the new address takes effect because the form reads the
    // file again when asked to look.
    QFile launch(folders.program + QStringLiteral("/launch.ini"));
    ASSERT_TRUE(launch.open(QIODevice::WriteOnly));
    launch.write(QStringLiteral("[addresses]\nweather-site = http://127.0.0.1:%1\n").arg(c.port).toUtf8());
    launch.close();
    choose(QStringLiteral("天津市"), QStringLiteral("天津"));
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    // Waits for the label to leave its waiting text instead of using look(), which would wait for
    // a completion that must not come.
    ASSERT_TRUE(langyu::testing::waitUntil([this] { return label() != QStringLiteral("请 稍 后 …"); }));
    EXPECT_EQ(label(), QStringLiteral("下载失败"));
    EXPECT_TRUE(shown().contains(c.says)) << shown().toStdString();
    // Qt ends a timed-out transfer by aborting it and reports a cancelled operation; the page has
    // to give the real reason instead.
    EXPECT_FALSE(shown().contains(QStringLiteral("操作被取消"))) << shown().toStdString();
  }
}

TEST_F(Form9Test, ASiteAddressThatIsMissingOrCannotBeUsedIsNamedAndNothingIsFetched) {
  struct Case {
    const char* line;
    QString says;
  };
  // An empty value counts as not set and has its own message; an address with another scheme is
  // quoted back in the message.
  const Case cases[] = {
      {"weather-site =", QStringLiteral("还没有设置天气网站的地址")},
      {"weather-site = file:///etc", QStringLiteral("天气网站的地址“file:///etc”不能使用")},
      {"weather-site = ftp://127.0.0.1/", QStringLiteral("天气网站的地址“ftp://127.0.0.1/”不能使用")},
  };
  open();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    QFile launch(folders.program + QStringLiteral("/launch.ini"));
    ASSERT_TRUE(launch.open(QIODevice::WriteOnly));
    launch.write(QByteArray("[addresses]\n") + c.line + "\n");
    launch.close();
    choose(QStringLiteral("上海市"), QStringLiteral("上海"));
    form->findChild<QPushButton*>(QStringLiteral("Command1"))->click();
    ASSERT_TRUE(message());
    EXPECT_TRUE(message()->text().contains(c.says)) << message()->text().toStdString();
    EXPECT_TRUE(message()->text().contains(QStringLiteral("weather-site"))) << message()->text().toStdString();
    // message() finds a box by name, so the old one has to go before the next case looks for its
    // own.
    delete message();
  }
  EXPECT_TRUE(server.requests.isEmpty());
}

}  // namespace
}  // namespace langyu::clock::testing
