#pragma once
// The three actions of the dialog as requests to the session control.
//
// - logOff: a forced log-off request; no privilege step; the answer is ignored.
// - shutDown: a plain shut-down request (answer ignored), then the privileged
//   power-off.
// - restart: the privileged reboot.
//
// The privileged sequence takes the shut-down privilege and then makes the
// request. A refused privilege asks for the end of the program and the request
// is still made; a refused request asks for the end as well. Asking for the
// end only posts the wish: the action runs to its last step first.

#include <functional>

#include "platform/SessionControl.h"

namespace langyu::off {

enum class ExitMode { PowerOff, Reboot };

class SessionActions {
 public:
  SessionActions(platform::SessionControl& session, std::function<void()> askForEnd);

  void logOff();
  void shutDown();
  void restart();

  void shutdownWithPrivilege(ExitMode mode);

 private:
  platform::SessionControl& session_;
  std::function<void()> askForEnd_;
};

}  // namespace langyu::off
