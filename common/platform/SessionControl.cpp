/*
 * Carries out requests to end the session or the machine, either by writing them to a log or by
 * starting the systemd tools. makeSessionControl() picks the backend once, and callers then see
 * only the common interface. In the recording backend the configured answer decides both the
 * privilege step and the later requests; in the logind backend the two are independent, so a
 * request does not check whether the privilege was asked for.
 */
#include "platform/SessionControl.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>

#include <cstdlib>

#include "platform/RequestLog.h"
#include "platform/Spawn.h"
#include "platform/TimeSource.h"

namespace langyu::platform {

// ---- recording ----

RecordingSessionControl::RecordingSessionControl(std::string logPath, PrivilegeAnswer answer)
    : RecordingSessionControl(std::move(logPath), answer, processTime()) {}

// Only a reference to `time` is kept, so the clock must outlive this object.
RecordingSessionControl::RecordingSessionControl(std::string logPath, PrivilegeAnswer answer,
                                                 const TimeSource& time)
    : logPath_(std::move(logPath)), answer_(answer), time_(time) {}

// The result of append() is dropped: a log that cannot be written does not change the answer the
// caller gets.
bool RecordingSessionControl::record(const char* word, bool accepted) const {
  RequestLog(logPath_, time_).append(word);
  return accepted;
}

bool RecordingSessionControl::requestLogoffForced() { return record("logoff-force", true); }
bool RecordingSessionControl::requestShutdown() { return record("shutdown", answer_ == PrivilegeAnswer::Grant); }
bool RecordingSessionControl::requestPowerOff() { return record("poweroff", answer_ == PrivilegeAnswer::Grant); }
bool RecordingSessionControl::requestReboot() { return record("reboot", answer_ == PrivilegeAnswer::Grant); }

bool RecordingSessionControl::enableShutdownPrivilege() {
  const bool granted = answer_ == PrivilegeAnswer::Grant;
  RequestLog(logPath_, time_).append("privilege", granted ? "granted" : "denied");
  return granted;
}

// ---- systemd-logind ----

namespace {

bool startTool(const std::vector<std::string>& argv) {
  // argv must not be empty. A tool that is not found makes the request fail without spawning
  // anything.
  const std::optional<std::string> program = findProgram(argv.front());
  return program && spawnProcess(*program, argv).started();
}

// logind's answer to one of its Can… questions, empty without a system bus.
QString askLogind(const char* question) {
  QDBusConnection bus = QDBusConnection::systemBus();
  if (!bus.isConnected()) return {};
  const QDBusMessage call =
      QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                                     QStringLiteral("org.freedesktop.login1.Manager"), QString::fromLatin1(question));
  // Blocks the calling thread for up to 5000 ms; an error or a timeout gives an invalid reply and
  // so an empty answer, which allows() treats as a refusal.
  const QDBusReply<QString> reply = bus.call(call, QDBus::Block, 5000);
  return reply.isValid() ? reply.value() : QString();
}

bool allows(const QString& answer) { return answer == QLatin1String("yes") || answer == QLatin1String("challenge"); }

}  // namespace

bool LogindSessionControl::requestLogoffForced() {
  const char* id = std::getenv("XDG_SESSION_ID");
  // An XDG_SESSION_ID that is set but empty counts as unset.
  return startTool({"loginctl", "terminate-session", id && *id ? id : "auto"});
}

bool LogindSessionControl::requestShutdown() { return startTool({"systemctl", "poweroff"}); }
bool LogindSessionControl::requestPowerOff() { return startTool({"systemctl", "poweroff"}); }
bool LogindSessionControl::requestReboot() { return startTool({"systemctl", "reboot"}); }

bool LogindSessionControl::enableShutdownPrivilege() {
  // Either right is enough. CanReboot is asked only when CanPowerOff did not grant, so an
  // unresponsive logind can hold the caller for two timeouts, about 10 seconds.
  return allows(askLogind("CanPowerOff")) || allows(askLogind("CanReboot"));
}

std::unique_ptr<SessionControl> makeSessionControl(const TestSwitches& switches) {
  if (switches.sessionLog) return std::make_unique<RecordingSessionControl>(*switches.sessionLog);
  return std::make_unique<LogindSessionControl>();
}

}  // namespace langyu::platform
