#include "weather/PageFetch.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "weather/WeatherPage.h"

namespace langyu::clock {

PageFetch::PageFetch(QObject* parent) : QObject(parent), network_(new QNetworkAccessManager(this)) {
  network_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
  network_->setTransferTimeout(kTransferTimeoutMs);
}

PageFetch::~PageFetch() {
  if (!current_) return;
  // Its end is no download for whoever is going with us.
  current_->disconnect(this);
  current_->abort();
}

void PageFetch::setTransferTimeout(int milliseconds) { network_->setTransferTimeout(milliseconds); }

void PageFetch::navigate(const QUrl& address) {
  const quint64 request = ++requests_;
  if (current_) {
    current_->disconnect(this);
    current_->abort();
    current_->deleteLater();
  }
  if (address.isLocalFile()) {
    // Answered from the event loop, as a download would be.
    const QString path = address.toLocalFile();
    QTimer::singleShot(0, this, [this, path, request] {
      if (request != requests_) return;  // replaced meanwhile
      QFile file(path);
      const QByteArray body = file.open(QIODevice::ReadOnly) ? file.read(kMaximumBytes) : QByteArray();
      emit downloadComplete(weather::decodePage(body));
    });
    return;
  }
  QNetworkReply* reply = network_->get(QNetworkRequest(address));
  current_ = reply;
  connect(reply, &QNetworkReply::downloadProgress, this, [reply](qint64 received, qint64) {
    if (received <= kMaximumBytes) return;
    reply->setProperty("tooBig", true);
    reply->abort();
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply] { finish(reply); });
}

void PageFetch::finish(QNetworkReply* reply) {
  reply->deleteLater();
  if (reply != current_) return;
  current_ = nullptr;
  if (reply->property("tooBig").toBool()) {
    emit downloadFailed(QStringLiteral("网页太大。"));
    return;
  }
  const QByteArray body = reply->readAll();
  // A server's own error page is a page like any other; without one, say what went wrong.
  if (body.isEmpty() && reply->error() != QNetworkReply::NoError) {
    // The transfer time-out cancels the request: Qt reports that as cancelled.
    const bool timedOut =
        reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError;
    emit downloadFailed(timedOut ? QStringLiteral("天气网站没有及时响应，请稍后再试。") : reply->errorString());
    return;
  }
  emit downloadComplete(weather::decodePage(body, reply->header(QNetworkRequest::ContentTypeHeader).toByteArray()));
}

}  // namespace langyu::clock
