#pragma once
// The weather page's text work: the search address of a city, the cut of the
// forecast out of the site's page, the stored file and the page decoding.

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>
#include <string>

namespace langyu::clock::weather {

inline const QString kBeginMarker = QStringLiteral("<!-- 城市天气 begin -->");
inline const QString kEndMarker = QStringLiteral("<!-- 天气预报 end -->");
// The end marker is looked for from this many characters after the begin marker's position.
inline constexpr int kMinimumDistance = 1500;
inline const QString kStyleBlock = QStringLiteral(
    "<STYLE type=text/css>td,p,li,select,input,textarea {font-size:12px;}BODY{COLOR: red;}</STYLE>");

// The name of the weather site's address in launch.ini's [addresses] section.
inline constexpr const char* kSiteAddressName = "weather-site";

// From the begin marker up to the end marker (not included) when both are
// there with the end marker at least kMinimumDistance characters after the
// begin marker's position; otherwise the page whole.
QString cutFragment(const QString& html);

// The bytes of data/weather.htm: the style block, the fragment, CR LF, in code page 936.
std::string storedPage(const QString& fragment);

// The site's search page for a city: `site` (scheme, host and port, perhaps
// a folder) + "/search.php?city=" + the city in code page 936 (the site's
// encoding), percent-encoded. Nothing when `site` is no http or https address.
std::optional<QUrl> searchAddress(const QString& site, const QString& city);

// A page's text from its bytes: the encoding a byte-order mark, the
// Content-Type header or the page's own meta tag names; code page 936 when
// none does (the site's encoding).
QString decodePage(const QByteArray& body, const QByteArray& contentType = {});

// What stands in for a page that could not be fetched.
QString errorPage(const QString& reason);

}  // namespace langyu::clock::weather
