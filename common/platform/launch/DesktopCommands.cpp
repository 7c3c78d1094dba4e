/*
 * Maps each desktop request to the command line of a small tool and passes back the launcher's
 * outcome unchanged, so success speaks of the start and not of the tool's effect.
 */
#include "platform/launch/DesktopCommands.h"

namespace langyu::platform {

Outcome<void> LinuxDesktopCommands::startScreenSaver() {
  return launcher_.start({"xdg-screensaver", "activate"}, WindowState::Normal);
}

Outcome<void> LinuxDesktopCommands::lockSession() {
  return launcher_.startWithFallbacks({{"loginctl", "lock-session"}, {"xdg-screensaver", "lock"}},
                                      WindowState::Normal);
}

Outcome<void> LinuxDesktopCommands::openCdDoor() { return launcher_.start({"eject"}, WindowState::Normal); }

// With -t, eject pulls the tray in.
Outcome<void> LinuxDesktopCommands::closeCdDoor() { return launcher_.start({"eject", "-t"}, WindowState::Normal); }

}  // namespace langyu::platform
