#include "platform/session/LogindBus.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QObject>

namespace langyu::platform {
namespace {

constexpr int kAnswerDeadlineMs = 5000;

}  // namespace

void SystemLogindBus::ask(const QString& question, QObject& context, Answered answered) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) {
    QMetaObject::invokeMethod(
        &context, [answered = std::move(answered)] { answered(std::nullopt); }, Qt::QueuedConnection);
    return;
  }
  const QDBusMessage call = QDBusMessage::createMethodCall(
      QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
      QStringLiteral("org.freedesktop.login1.Manager"), question);
  // The watcher belongs to the context: gone with it, and its answer with it.
  // It reports from the event loop even when the reply is already there.
  auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, kAnswerDeadlineMs), &context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, &context,
                   [answered = std::move(answered)](QDBusPendingCallWatcher* finished) {
                     const QDBusPendingReply<QString> reply = *finished;
                     finished->deleteLater();
                     answered(reply.isValid() ? std::optional<QString>(reply.value()) : std::nullopt);
                   });
}

}  // namespace langyu::platform
