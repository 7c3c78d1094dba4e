#pragma once
// Requests to end the session or the machine: forced log-off, shut down, power
// off, restart, and the privilege step the shut-down dialog and the alarm
// program take before power-off and restart.
//
// Each request starts at once and returns whether it was accepted; the session
// then ends on its own time. The privilege step may have to ask the system
// bus, so it never blocks: its answer comes later, from the event loop of the
// asking thread, also where the backend knows it at once. A caller that must
// keep requests in order waits for that answer before its next request.
//
// Backends:
// - RecordingSessionControl (LANGYU_SESSION_LOG set, even to an empty value):
//   performs nothing and appends one line per request to the log, or writes
//   it to standard error when the log's path is empty: logoff-force, shutdown,
//   poweroff, reboot, "privilege granted" or "privilege denied". It grants the
//   privilege unless constructed to deny it; when denying, shutdown, poweroff
//   and reboot are recorded and refused, as for an account without the right.
// - LogindSessionControl: systemd-logind. The privilege step asks logind
//   whether this session may power off (CanPowerOff) and, unless that is
//   allowed, whether it may restart (CanReboot): "yes" or "challenge" (allowed
//   after authentication) grant it; "no", "na" or no answer deny it. The
//   requests start, without waiting,
//     systemctl poweroff            shutdown and poweroff
//     systemctl reboot              reboot
//     loginctl terminate-session <the session's id, or "auto">   logoff-force
//   and are accepted when the tool could be started.
//
// makeSessionControl() gives the recording backend whenever the session log
// switch is set. Tests, scripts and demonstrations set it and never reach the
// logind backend; its own tests give it a fake launcher and a fake bus.

#include <functional>
#include <memory>
#include <string>

#include "platform/launch/Launcher.h"
#include "platform/session/LogindBus.h"
#include "switches/TestSwitches.h"

class QObject;

namespace langyu::platform {

class TimeSource;

class SessionControl {
 public:
  using PrivilegeAnswered = std::function<void(bool granted)>;

  virtual ~SessionControl() = default;
  virtual bool requestLogoffForced() = 0;
  virtual bool requestShutdown() = 0;
  virtual bool requestPowerOff() = 0;
  virtual bool requestReboot() = 0;

  // Takes the shut-down privilege. `answered` runs later from the event loop of
  // `context`'s thread, never within this call, and not at all once `context`
  // is destroyed. The session control must outlive `context`.
  virtual void enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) = 0;
};

enum class PrivilegeAnswer { Grant, Deny };

class RecordingSessionControl final : public SessionControl {
 public:
  // An empty `logPath` writes the lines to standard error.
  explicit RecordingSessionControl(std::string logPath, PrivilegeAnswer answer = PrivilegeAnswer::Grant);
  RecordingSessionControl(std::string logPath, PrivilegeAnswer answer, const TimeSource& time);

  bool requestLogoffForced() override;
  bool requestShutdown() override;
  bool requestPowerOff() override;
  bool requestReboot() override;
  void enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) override;

 private:
  bool record(const char* word, bool accepted) const;

  std::string logPath_;
  PrivilegeAnswer answer_;
  const TimeSource& time_;
};

class LogindSessionControl final : public SessionControl {
 public:
  // `sessionId` is the session to end on log-off ($XDG_SESSION_ID); empty
  // means the caller's own ("auto").
  LogindSessionControl(std::unique_ptr<Launcher> launcher, std::unique_ptr<LogindBus> bus, std::string sessionId);

  bool requestLogoffForced() override;
  bool requestShutdown() override;
  bool requestPowerOff() override;
  bool requestReboot() override;
  void enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) override;

 private:
  bool startTool(const Argv& argv);

  std::unique_ptr<Launcher> launcher_;
  std::unique_ptr<LogindBus> bus_;
  std::string sessionId_;
};

std::unique_ptr<SessionControl> makeSessionControl(const TestSwitches& switches);

}  // namespace langyu::platform
