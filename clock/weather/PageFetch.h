#pragma once
// Fetches one page at a time for the weather page, by web address or from a
// local file, and hands its text over when the download is complete. A new
// request replaces the one under way. A fetch that brings no page (no answer
// in time, no server, a page bigger than kMaximumBytes) says why instead; a
// server's own error page is a page like any other.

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

  // How long a fetch may go without receiving anything before it is given up.
  void setTransferTimeout(int milliseconds);

  // An http or https address, or a local file (file: address).
  void navigate(const QUrl& address);

 signals:
  // The text of the page; empty when nothing could be read.
  void downloadComplete(const QString& html);
  // No page came; the reason in words for the user.
  void downloadFailed(const QString& reason);

 private:
  void finish(QNetworkReply* reply);

  QNetworkAccessManager* network_;
  QPointer<QNetworkReply> current_;
  quint64 requests_ = 0;
};

}  // namespace langyu::clock
