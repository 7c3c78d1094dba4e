#pragma once
// Desktop requests that have no window of their own: start the screen saver
// now, lock the session, open and close the CD drive door. Each starts a
// desktop tool through the launcher (so it is logged like every launch) and
// returns at once; the result says whether the tool could be started.
//
//   screen saver   xdg-screensaver activate
//   lock           loginctl lock-session; when that fails, xdg-screensaver lock
//   CD door        eject / eject -t

#include "platform/launch/Launcher.h"

namespace langyu::platform {

class DesktopCommands {
 public:
  virtual ~DesktopCommands() = default;
  virtual Outcome<void> startScreenSaver() = 0;
  virtual Outcome<void> lockSession() = 0;
  virtual Outcome<void> openCdDoor() = 0;
  virtual Outcome<void> closeCdDoor() = 0;
};

class LinuxDesktopCommands final : public DesktopCommands {
 public:
  explicit LinuxDesktopCommands(Launcher& launcher) : launcher_(launcher) {}

  Outcome<void> startScreenSaver() override;
  Outcome<void> lockSession() override;
  Outcome<void> openCdDoor() override;
  Outcome<void> closeCdDoor() override;

 private:
  Launcher& launcher_;
};

}  // namespace langyu::platform
