#pragma once
// Fetches one page at a time for the weather page, by web address or from a
// local file, and hands its text over when the download is complete. A new
// request replaces the one under way. A page that cannot be fetched is
// replaced by a short error page, as a browser shows one; a page bigger than
// kMaximumBytes is not read further.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace langyu::clock {

class PageFetch : public QObject {
  Q_OBJECT

 public:
  static constexpr qint64 kMaximumBytes = 8 * 1024 * 1024;
  static constexpr int kTransferTimeoutMs = 60'000;

  explicit PageFetch(QObject* parent = nullptr);
  ~PageFetch() override;

  // An http or https address, or a local file (file: address).
  void navigate(const QUrl& address);

 signals:
  // The text of the page; empty when nothing could be read.
  void downloadComplete(const QString& html);

 private:
  void finish(QNetworkReply* reply);

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> current_;
  quint64 requests_ = 0;
};

}  // namespace langyu::clock
