// The weather page's plain logic: the city table, the cut of a fetched page,
// the address and the page's text encoding.
#include <gtest/gtest.h>

#include <QStringList>

#include <set>
#include <vector>

#include "text/Cp936.h"
#include "weather/RegionCities.h"
#include "weather/WeatherPage.h"

namespace langyu::clock {
namespace {

// Checks the totals first, then whole rows by position and by name, then the sizes of some longer
// lists. The set of names shows that no region appears twice, since a repeated name would leave it
// smaller than 34.
TEST(RegionCities, ThirtyFourRegionsWith341CitiesInTableOrder) {
  const std::vector<Region>& regions = weatherRegions();
  ASSERT_EQ(regions.size(), 34u);
  int cities = 0;
  std::set<QString> names;
  for (const Region& r : regions) {
    cities += static_cast<int>(r.cities.size());
    names.insert(r.name);
    // "、" separates items in a Chinese list, so finding it in a name would mean two cities run
    // together.
    for (const QString& city : r.cities) EXPECT_FALSE(city.isEmpty() || city.contains(u'、')) << r.name.toStdString();
  }
  EXPECT_EQ(cities, 341);
  EXPECT_EQ(names.size(), 34u);

  struct Row {
    int index;
    const char* region;
    QStringList cities;
  };
  const Row rows[] = {
      {0, "北京市", {"北京"}},
      {2, "重庆市", {"重庆", "万州", "涪陵", "黔江"}},
      {13, "福建省", {"福州", "厦门", "莆田", "三明", "泉州", "漳州", "南平", "宁德", "龙岩", "陇南", "庆阳"}},
      {21, "海南省", {"海口", "三亚", "西沙群岛"}},
      {29, "宁夏回族自治区", {"银川", "石嘴山", "吴忠", "固原"}},
      {33, "澳门特别行政区", {"澳门"}},
  };
  for (const Row& row : rows) {
    // The index checks the order of the regions, while citiesOf() below finds the same row by its
    // name.
    EXPECT_EQ(regions[static_cast<std::size_t>(row.index)].name, QString::fromUtf8(row.region));
    EXPECT_EQ(citiesOf(QString::fromUtf8(row.region)), row.cities) << row.region;
  }
  const std::pair<const char*, int> counts[] = {{"内蒙古自治区", 12}, {"广东省", 22}, {"四川省", 22},
                                                {"新疆维吾尔自治区", 15}, {"安徽省", 16}, {"河南省", 17}};
  for (const auto& [region, n] : counts) EXPECT_EQ(citiesOf(QString::fromUtf8(region)).size(), n) << region;
  // Indexes count from 0, so this is the ninth entry; the name keeps its 市 here.
  EXPECT_EQ(citiesOf(QStringLiteral("安徽省"))[8], QStringLiteral("黄山市"));
  EXPECT_EQ(citiesOf(QStringLiteral("四川省"))[3], QStringLiteral("峨嵋山"));

  // Exact text equality only.
  for (const char* other : {"福建", "福建省 ", "", "fujian"}) EXPECT_TRUE(citiesOf(QString::fromUtf8(other)).isEmpty()) << other;
}

// Plain padding that can contain neither marker.
QString filler(int n) { return QString(n, u'x'); }

// The distance runs from the first character of the begin marker to the first of the end marker,
// and 1500 itself is enough. Whenever no such pair exists the page comes back unchanged, the empty
// page included.
TEST(WeatherCut, BetweenTheMarkersOnlyWhenTheEndIsFarEnough) {
  const QString& b = weather::kBeginMarker;
  const QString& e = weather::kEndMarker;
  struct Case {
    const char* name;
    QString page;
    QString fragment;
  };
  // The begin marker has 19 characters, so 1481 fillers follow it. Chopping one off puts the end
  // marker at 1499, and the whole page is returned.
  const QString far = b + filler(1500 - static_cast<int>(b.size()));  // the end marker exactly 1500 after the begin marker
  const Case cases[] = {
      {"both markers", QStringLiteral("<html>head") + far + QStringLiteral("forecast") + e + QStringLiteral("tail"),
       far + QStringLiteral("forecast")},
      {"end marker exactly at the distance", QStringLiteral("<p>") + far + e, far},
      {"end marker one short of the distance", far.chopped(1) + e, far.chopped(1) + e},
      {"no end marker", QStringLiteral("a") + far + QStringLiteral("b"), QStringLiteral("a") + far + QStringLiteral("b")},
      {"no begin marker", filler(2000) + e + QStringLiteral("z"), filler(2000) + e + QStringLiteral("z")},
      {"end marker too close, then a second one",
       QStringLiteral("h") + b + QStringLiteral("near") + e + filler(1600) + QStringLiteral("!") + e + QStringLiteral("t"),
       b + QStringLiteral("near") + e + filler(1600) + QStringLiteral("!")},
      {"end marker only before the begin marker", e + far, e + far},
      {"chinese text counts by characters", QStringLiteral("天气") + b + QString(1500, u'晴') + e,
       b + QString(1500, u'晴')},
      {"empty page", QString(), QString()},
  };
  // A failed case does not stop the loop, and its name tells which one it was.
  for (const Case& c : cases) EXPECT_EQ(weather::cutFragment(c.page), c.fragment) << c.name;
}

TEST(WeatherCut, StoredPageIsStyleBlockFragmentAndLineEndInCodePage936) {
  const QString fragment = weather::kBeginMarker + QStringLiteral("<p>晴转多云 15℃</p>");
  const std::string stored = weather::storedPage(fragment);
  // The expected text passes through the same encoder as the page, so this compares content and
  // order; the search for raw bytes below shows that the result really is in code page 936.
  EXPECT_EQ(stored, text::utf8ToCp936(
                        "<STYLE type=text/css>td,p,li,select,input,textarea {font-size:12px;}BODY{COLOR: red;}</STYLE>"
                        "<!-- 城市天气 begin --><p>晴转多云 15℃</p>\r\n"));
  EXPECT_NE(stored.find("\xc7\xe7"), std::string::npos);  // 晴 in code page 936
}

// Each byte of the encoded city is escaped by itself: 福 is B8 A3 and becomes %B8%A3.
TEST(WeatherAddress, CityInCodePage936PercentEncoded) {
  struct Case {
    const char* site;
    const char* city;
    const char* address;  // empty: no address
  };
  // Outer spaces and all trailing slashes of the site are dropped before the path is added, while
  // a folder such as /cn stays. In a city, & and = are escaped so that they cannot split the
  // query, and a space becomes %20. A site without a scheme, with another scheme or with a query
  // of its own gives no address.
  const Case cases[] = {
      {"http://127.0.0.1:8080", "福州", "http://127.0.0.1:8080/search.php?city=%B8%A3%D6%DD"},
      {"http://weather.example.org/", "北京", "http://weather.example.org/search.php?city=%B1%B1%BE%A9"},
      {" https://w.example.org/cn// ", "黄山市", "https://w.example.org/cn/search.php?city=%BB%C6%C9%BD%CA%D0"},
      {"http://w.example.org", "A&B=c d", "http://w.example.org/search.php?city=A%26B%3Dc%20d"},
      {"ftp://w.example.org", "北京", ""},
      {"w.example.org", "北京", ""},
      {"", "北京", ""},
      {"http://w.example.org/?x=1", "北京", ""},
  };
  for (const Case& c : cases) {
    const auto url = weather::searchAddress(QString::fromUtf8(c.site), QString::fromUtf8(c.city));
    if (*c.address == 0) {
      EXPECT_FALSE(url) << c.site;
    } else {
      ASSERT_TRUE(url) << c.site;
      // Compares the encoded form, the one that is sent, so the escapes themselves are checked.
      EXPECT_EQ(url->toEncoded().toStdString(), c.address) << c.site;
    }
  }
}

// The cases go through the sources in order of rank: a byte-order mark overrules a header that
// says gbk, and an unknown charset name counts as no declaration.
TEST(WeatherPage, DecodesByMarkHeaderMetaThenCodePage936) {
  const std::string gbk = text::utf8ToCp936("天气");
  const QByteArray gbkBytes(gbk.data(), static_cast<qsizetype>(gbk.size()));
  struct Case {
    const char* name;
    QByteArray body;
    QByteArray contentType;
    QString text;
  };
  // The literals in this source are UTF-8, so the cases for that encoding use them directly, and
  // the others use the converted bytes. A meta tag stays in the decoded text, whereas the
  // byte-order mark is removed.
  const Case cases[] = {
      {"no declaration: code page 936", gbkBytes, {}, QStringLiteral("天气")},
      {"header gb2312", gbkBytes, "text/html; charset=GB2312", QStringLiteral("天气")},
      {"header utf-8", QByteArray("天气"), "text/html; charset=utf-8", QStringLiteral("天气")},
      {"meta utf-8", QByteArray("<meta charset=\"utf-8\">天气"), {}, QStringLiteral("<meta charset=\"utf-8\">天气")},
      {"meta http-equiv gbk", QByteArray("<META http-equiv=Content-Type content=\"text/html; charset=gbk\">") + gbkBytes,
       {}, QStringLiteral("<META http-equiv=Content-Type content=\"text/html; charset=gbk\">天气")},
      {"utf-8 mark wins", QByteArray("\xEF\xBB\xBF天气"), "text/html; charset=gbk", QStringLiteral("天气")},
      {"unknown charset: code page 936", gbkBytes, "text/html; charset=x-nonsense", QStringLiteral("天气")},
  };
  for (const Case& c : cases) EXPECT_EQ(weather::decodePage(c.body, c.contentType), c.text) << c.name;
}

}  // namespace
}  // namespace langyu::clock
