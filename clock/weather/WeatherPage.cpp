/*
 * Does the text work between the weather site and the window. searchAddress builds the request
 * from the site and city, decodePage turns the received bytes into text, cutFragment takes the
 * forecast out of it, and storedPage encodes the result for the file. errorPage supplies a page
 * when none came. The functions share no changing state.
 */
#include "weather/WeatherPage.h"

#include <QRegularExpression>
#include <QStringDecoder>

#include "text/Cp936.h"

namespace langyu::clock::weather {
namespace {

bool isCodePage936(const QByteArray& charset) {
  static const QByteArray names[] = {"gb2312", "gbk", "gb18030", "x-gbk", "cp936", "windows-936", "euc-cn"};
  const QByteArray lower = charset.trimmed().toLower();
  for (const QByteArray& n : names) {
    if (lower == n) return true;
  }
  return false;
}

// Latin-1 maps each byte to one character, so the search works on bytes of any encoding.
// "text/html; charset=GBK" gives "GBK"; without a match the result is empty.
QByteArray charsetIn(const QByteArray& text) {
  static const QRegularExpression pattern(QStringLiteral("charset\\s*=\\s*[\"']?([A-Za-z0-9_.:-]+)"),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
  return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// Code page 936 also serves as the fallback when no charset was named or Qt has no decoder for it.
QString decodeAs(const QByteArray& charset, const QByteArray& body) {
  if (!charset.isEmpty() && !isCodePage936(charset)) {
    QStringDecoder decoder(charset.constData());
    if (decoder.isValid()) return decoder.decode(body);
  }
  return QString::fromStdString(text::cp936ToUtf8(std::string_view(body.constData(), body.size())));
}

}  // namespace

QString cutFragment(const QString& html) {
  const qsizetype begin = html.indexOf(kBeginMarker);
  if (begin < 0) return html;
  // An end marker closer than kMinimumDistance to the begin marker is passed over. The result
  // keeps the begin marker and leaves out the end marker; if either is not found, the whole page
  // is returned.
  const qsizetype end = html.indexOf(kEndMarker, begin + kMinimumDistance);
  if (end < 0) return html;
  return html.mid(begin, end - begin);
}

std::string storedPage(const QString& fragment) {
  return text::utf8ToCp936((kStyleBlock + fragment + QStringLiteral("\r\n")).toStdString());
}

std::optional<QUrl> searchAddress(const QString& site, const QString& city) {
  QString base = site.trimmed();
  while (base.endsWith(u'/')) base.chop(1);
  // The search path is appended to the address as text, so trailing slashes are dropped first
  // ("/w//" becomes "/w"). A query or fragment is refused because the path would end up inside it.
  const QUrl siteUrl(base, QUrl::StrictMode);
  if (!siteUrl.isValid() || siteUrl.host().isEmpty() ||
      (siteUrl.scheme() != QStringLiteral("http") && siteUrl.scheme() != QStringLiteral("https")) ||
      siteUrl.hasQuery() || siteUrl.hasFragment()) {
    return std::nullopt;
  }
  // The city is percent-encoded from its code page 936 bytes, not from UTF-8: 北京 becomes
  // %B1%B1%BE%A9.
  const std::string bytes = text::utf8ToCp936(city.toStdString());
  const QByteArray encoded = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toPercentEncoding();
  return QUrl::fromEncoded(siteUrl.toEncoded() + "/search.php?city=" + encoded, QUrl::StrictMode);
}

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
  // A UTF-8 byte order mark outranks any declared charset, and its three bytes are dropped. Next
  // comes the content type, then the page's own declaration.
  if (body.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(body.mid(3));
  QByteArray charset = charsetIn(contentType);
  if (charset.isEmpty()) {
    // The page's own <meta> declaration, in its head.
    static const QRegularExpression meta(QStringLiteral("<meta[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QString head = QString::fromLatin1(body.left(4096));
    // Tags that name no charset are passed over; the first one that does ends the search, which
    // covers the first 4096 bytes.
    for (auto it = meta.globalMatch(head); it.hasNext() && charset.isEmpty();) {
      charset = charsetIn(it.next().captured(0).toLatin1());
    }
  }
  return decodeAs(charset, body);
}

QString errorPage(const QString& reason) {
  // Escaping makes a "<" in the reason appear as a character instead of starting a tag.
  return QStringLiteral("<html><body><p>无法打开天气网站。</p><p>%1</p></body></html>").arg(reason.toHtmlEscaped());
}

}  // namespace langyu::clock::weather
