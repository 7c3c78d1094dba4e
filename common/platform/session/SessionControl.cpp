/*
 * Implements both session control backends and the choice between them. The recording one logs
 * each request and answers from the PrivilegeAnswer it was built with; the logind one starts
 * command line tools through its launcher and puts the privilege question to its bus. In both, the
 * privilege answer reaches the caller later, through the context's event loop, while the requests
 * return their result directly.
 */
#include "platform/session/SessionControl.h"

#include <QObject>

#include <cstdlib>

#include "platform/RequestLog.h"
#include "platform/TimeSource.h"

namespace langyu::platform {

// ---- recording ----

RecordingSessionControl::RecordingSessionControl(std::string logPath, PrivilegeAnswer answer)
    : RecordingSessionControl(std::move(logPath), answer, processTime()) {}

// Only a reference to the time source is kept, so it must outlive this object.
RecordingSessionControl::RecordingSessionControl(std::string logPath, PrivilegeAnswer answer,
                                                 const TimeSource& time)
    : logPath_(std::move(logPath)), answer_(answer), time_(time) {}

// The line is written whether or not the request is accepted; `accepted` is only handed back, so a
// refused request shows in the log too.
bool RecordingSessionControl::record(const char* word, bool accepted) const {
  RequestLog(logPath_, time_).append(word);
  return accepted;
}

// Logging off needs no privilege, so it is accepted even when the answer is Deny.
bool RecordingSessionControl::requestLogoffForced() { return record("logoff-force", true); }
bool RecordingSessionControl::requestShutdown() { return record("shutdown", answer_ == PrivilegeAnswer::Grant); }
bool RecordingSessionControl::requestPowerOff() { return record("poweroff", answer_ == PrivilegeAnswer::Grant); }
bool RecordingSessionControl::requestReboot() { return record("reboot", answer_ == PrivilegeAnswer::Grant); }

// Known at once, answered like the bus: from the event loop.
void RecordingSessionControl::enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) {
  // Taken now and captured by value, so the queued call does not touch this object. With `context`
  // as the receiver, Qt drops the call if the context is destroyed first.
  const bool granted = answer_ == PrivilegeAnswer::Grant;
  RequestLog(logPath_, time_).append("privilege", granted ? "granted" : "denied");
  QMetaObject::invokeMethod(
      &context, [answered = std::move(answered), granted] { answered(granted); }, Qt::QueuedConnection);
}

// ---- systemd-logind ----

namespace {

bool allows(const std::optional<QString>& answer) {
  return answer && (*answer == QLatin1String("yes") || *answer == QLatin1String("challenge"));
}

}  // namespace

LogindSessionControl::LogindSessionControl(std::unique_ptr<Launcher> launcher, std::unique_ptr<LogindBus> bus,
                                           std::string sessionId)
    : launcher_(std::move(launcher)), bus_(std::move(bus)), sessionId_(std::move(sessionId)) {}

// Success means only that the tool was started; what it later reports does not come back through
// this result.
bool LogindSessionControl::startTool(const Argv& argv) {
  return launcher_->start(argv, WindowState::Normal).ok();
}

bool LogindSessionControl::requestLogoffForced() {
  return startTool({"loginctl", "terminate-session", sessionId_.empty() ? "auto" : sessionId_});
}

// Shutdown and power-off run the same command. They differ in their use: SessionActions ignores a
// refusal here, but asks for the program's end when the power-off is refused.
bool LogindSessionControl::requestShutdown() { return startTool({"systemctl", "poweroff"}); }
bool LogindSessionControl::requestPowerOff() { return startTool({"systemctl", "poweroff"}); }
bool LogindSessionControl::requestReboot() { return startTool({"systemctl", "reboot"}); }

void LogindSessionControl::enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) {
  // The second question only when the first does not already allow it; both
  // answers arrive on the context's thread, so `context` is alive in them.
  bus_->ask(QStringLiteral("CanPowerOff"), context,
            [this, &context, answered = std::move(answered)](const std::optional<QString>& powerOff) {
              // One privilege covers both actions, so either answer is enough: "no" to CanPowerOff
              // followed by "challenge" to CanReboot still grants it.
              if (allows(powerOff)) {
                answered(true);
                return;
              }
              // This runs after enableShutdownPrivilege has returned and uses `bus_` through
              // `this`, which is why the control must outlive the context.
              bus_->ask(QStringLiteral("CanReboot"), context,
                        [answered](const std::optional<QString>& reboot) { answered(allows(reboot)); });
            });
}

std::unique_ptr<SessionControl> makeSessionControl(const TestSwitches& switches) {
  // The test is whether the switch is set, not whether its text is empty, so an empty path also
  // selects recording.
  if (switches.sessionLog) return std::make_unique<RecordingSessionControl>(*switches.sessionLog);
  const char* session = std::getenv("XDG_SESSION_ID");
  // getenv gives null for an unset variable, and a std::string must not be built from null. The
  // empty string used instead makes log-off fall back to "auto".
  return std::make_unique<LogindSessionControl>(makeLauncher(switches), std::make_unique<SystemLogindBus>(),
                                                session ? session : "");
}

}  // namespace langyu::platform
