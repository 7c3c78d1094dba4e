// Feeds arbitrary pages to the weather page's reading of a fetched page: the
// text encoding chosen from the body and its content type, the cut between
// the markers, and the stored page. Nothing crashes, a cut is part of the
// page, the stored page is never empty, and a search address is always an
// http or https one.
#include <QByteArray>
#include <QString>
#include <QUrl>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "weather/WeatherPage.h"

using namespace langyu::clock;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The first line is the content type; the rest is the body.
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const qsizetype eol = bytes.indexOf('\n');
  const QByteArray contentType = eol < 0 ? QByteArray() : bytes.left(eol);
  const QByteArray body = eol < 0 ? bytes : bytes.mid(eol + 1);

  const QString page = weather::decodePage(body, contentType);
  const QString fragment = weather::cutFragment(page);
  if (!fragment.isEmpty() && !page.contains(fragment)) std::abort();
  const std::string stored = weather::storedPage(fragment);
  if (stored.empty()) std::abort();
  (void)weather::errorPage(page.left(200));
  // The site's address comes from launch.ini: only http and https are asked.
  if (const auto address = weather::searchAddress(page.left(120), page.mid(120, 20))) {
    if (address->scheme() != QStringLiteral("http") && address->scheme() != QStringLiteral("https")) std::abort();
  }
  return 0;
}
