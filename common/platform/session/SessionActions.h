#pragma once
// Log off, shut down and restart as requests to the session control: the
// shut-down dialog's three icons and the end of the alarm's countdown.
//
// - logOff: a forced log-off request; no privilege step; the answer is ignored.
// - shutDown: a plain shut-down request (answer ignored), then the privileged
//   power-off.
// - restart: the privileged reboot.
//
// The privileged sequence (shutdownWithPrivilege) takes the shut-down
// privilege and then makes the request. A refused privilege asks for the end
// of the program and the request is still made; a refused request asks for
// the end as well. Asking for the end only posts the wish: the action runs to
// its last step first.
//
// The privilege's answer comes later from the event loop, so the window stays
// responsive meanwhile. Requests keep their order all the same: an action
// started while another waits for that answer runs after it, as the handlers
// of a window run one after the other.

#include <QObject>

#include <deque>
#include <functional>

#include "platform/session/SessionControl.h"

namespace langyu::platform {

enum class ExitMode { PowerOff, Reboot };

class SessionActions {
 public:
  SessionActions(SessionControl& session, std::function<void()> askForEnd);

  void logOff();
  void shutDown();
  void restart();

  void shutdownWithPrivilege(ExitMode mode);

  // True while a sequence waits for the privilege's answer.
  bool waiting() const { return awaitingPrivilege_; }

  // Drops every step not yet requested, the one waiting for the privilege
  // included: its answer, when it comes, asks for nothing (not even the end).
  void abandon();

 private:
  enum class Step { LogOffForced, ShutDown, TakePrivilege, PowerOff, Reboot };

  void run(std::initializer_list<Step> steps);
  void runWaitingSteps();
  void request(Step step);

  SessionControl& session_;
  std::function<void()> askForEnd_;
  std::deque<Step> waitingSteps_;
  bool awaitingPrivilege_ = false;
  unsigned sequence_ = 0;  // moves on with each abandon(); older answers are ignored
  QObject answers_;  // receives the privilege answers; none arrives once we are gone
};

}  // namespace langyu::platform
