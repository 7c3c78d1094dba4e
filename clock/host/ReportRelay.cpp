#include "host/ReportRelay.h"

#include <QMetaObject>

#include <mutex>

namespace langyu::clock {

struct ReportRelay::Shared {
  std::mutex mutex;
  QObject* receiver = nullptr;  // null once the relay is gone
};

ReportRelay::ReportRelay(QObject& receiver) : shared_(std::make_shared<Shared>()) { shared_->receiver = &receiver; }

ReportRelay::~ReportRelay() {
  std::lock_guard lock(shared_->mutex);
  shared_->receiver = nullptr;
}

std::function<void(const std::string&)> ReportRelay::relay(std::function<void(const QString&)> deliver) const {
  return [shared = shared_, deliver = std::move(deliver)](const std::string& text) {
    // Posting under the lock: the receiver cannot be let go of in between,
    // and a posted call to an object destroyed later is dropped by Qt.
    std::lock_guard lock(shared->mutex);
    if (!shared->receiver) return;
    QMetaObject::invokeMethod(
        shared->receiver, [deliver, text = QString::fromStdString(text)] { deliver(text); }, Qt::QueuedConnection);
  };
}

}  // namespace langyu::clock
