#include "SessionActions.h"

#include <utility>

namespace langyu::off {

SessionActions::SessionActions(platform::SessionControl& session, std::function<void()> askForEnd)
    : session_(session), askForEnd_(std::move(askForEnd)) {}

void SessionActions::logOff() { session_.requestLogoffForced(); }

void SessionActions::shutDown() {
  // Where no privilege is needed this request already ends the session; where
  // it is needed it fails quietly and the privileged power-off follows.
  session_.requestShutdown();
  shutdownWithPrivilege(ExitMode::PowerOff);
}

void SessionActions::restart() { shutdownWithPrivilege(ExitMode::Reboot); }

void SessionActions::shutdownWithPrivilege(ExitMode mode) {
  if (!session_.enableShutdownPrivilege()) askForEnd_();
  const bool accepted = mode == ExitMode::PowerOff ? session_.requestPowerOff() : session_.requestReboot();
  if (!accepted) askForEnd_();
}

}  // namespace langyu::off
