/*
 * Turns desktop requests into command lines for launcher_ and returns its LaunchResult unchanged.
 */
#include "platform/DesktopCommands.h"

namespace langyu::platform {

LaunchResult LinuxDesktopCommands::startScreenSaver() {
  return launcher_.start({"xdg-screensaver", "activate"}, WindowState::Normal);
}

LaunchResult LinuxDesktopCommands::lockSession() {
  // Order matters: xdg-screensaver is tried only if loginctl is not installed or ends with a
  // failure.
  return launcher_.startWithFallbacks({{"loginctl", "lock-session"}, {"xdg-screensaver", "lock"}},
                                      WindowState::Normal);
}

LaunchResult LinuxDesktopCommands::openCdDoor() { return launcher_.start({"eject"}, WindowState::Normal); }

LaunchResult LinuxDesktopCommands::closeCdDoor() { return launcher_.start({"eject", "-t"}, WindowState::Normal); }

}  // namespace langyu::platform
