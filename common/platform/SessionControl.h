#pragma once
// Requests to end the session or the machine: forced log-off, shut down, power
// off, restart, and the privilege step the shut-down dialog and the alarm
// program take before power-off and restart. Each call returns whether the
// request was accepted; the session then ends on its own time.
//
// Backends:
// - RecordingSessionControl (LANGYU_SESSION_LOG set): performs nothing and
//   appends one line per request: logoff-force, shutdown, poweroff, reboot,
//   "privilege granted" or "privilege denied". It grants the privilege unless
//   constructed to deny it; when denying, shutdown, poweroff and reboot are
//   recorded and refused, as for an account without the right.
// - LogindSessionControl: systemd-logind. The privilege step asks logind over
//   the system bus whether this session may power off or restart
//   (org.freedesktop.login1.Manager CanPowerOff / CanReboot): "yes" or
//   "challenge" (allowed after authentication) grant it; "no", "na" or no
//   answer deny it. The requests start, without waiting,
//     systemctl poweroff            shutdown and poweroff
//     systemctl reboot              reboot
//     loginctl terminate-session <$XDG_SESSION_ID, or "auto">   logoff-force
//   and are accepted when the tool could be started.
//
// makeSessionControl() gives the recording backend whenever the session log
// switch is set; tests must never construct the logind backend.

#include <memory>
#include <string>

#include "switches/TestSwitches.h"

namespace langyu::platform {

class TimeSource;

class SessionControl {
 public:
  virtual ~SessionControl() = default;
  virtual bool requestLogoffForced() = 0;
  virtual bool requestShutdown() = 0;
  virtual bool requestPowerOff() = 0;
  virtual bool requestReboot() = 0;
  virtual bool enableShutdownPrivilege() = 0;
};

enum class PrivilegeAnswer { Grant, Deny };

class RecordingSessionControl final : public SessionControl {
 public:
  explicit RecordingSessionControl(std::string logPath, PrivilegeAnswer answer = PrivilegeAnswer::Grant);
  RecordingSessionControl(std::string logPath, PrivilegeAnswer answer, const TimeSource& time);

  bool requestLogoffForced() override;
  bool requestShutdown() override;
  bool requestPowerOff() override;
  bool requestReboot() override;
  bool enableShutdownPrivilege() override;

 private:
  bool record(const char* word, bool accepted) const;

  std::string logPath_;
  PrivilegeAnswer answer_;
  const TimeSource& time_;
};

class LogindSessionControl final : public SessionControl {
 public:
  bool requestLogoffForced() override;
  bool requestShutdown() override;
  bool requestPowerOff() override;
  bool requestReboot() override;
  bool enableShutdownPrivilege() override;
};

std::unique_ptr<SessionControl> makeSessionControl(const TestSwitches& switches);

}  // namespace langyu::platform
