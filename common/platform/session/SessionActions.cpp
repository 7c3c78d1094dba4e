#include "platform/session/SessionActions.h"

#include <utility>

namespace langyu::platform {

SessionActions::SessionActions(SessionControl& session, std::function<void()> askForEnd)
    : session_(session), askForEnd_(std::move(askForEnd)) {}

void SessionActions::logOff() { run({Step::LogOffForced}); }

// Where no privilege is needed the plain request already ends the session;
// where it is needed it fails quietly and the privileged power-off follows.
void SessionActions::shutDown() {
  run({Step::ShutDown});
  shutdownWithPrivilege(ExitMode::PowerOff);
}

void SessionActions::restart() { shutdownWithPrivilege(ExitMode::Reboot); }

void SessionActions::shutdownWithPrivilege(ExitMode mode) {
  run({Step::TakePrivilege, mode == ExitMode::PowerOff ? Step::PowerOff : Step::Reboot});
}

void SessionActions::run(std::initializer_list<Step> steps) {
  waitingSteps_.insert(waitingSteps_.end(), steps);
  runWaitingSteps();
}

void SessionActions::runWaitingSteps() {
  while (!awaitingPrivilege_ && !waitingSteps_.empty()) {
    const Step step = waitingSteps_.front();
    waitingSteps_.pop_front();
    if (step != Step::TakePrivilege) {
      request(step);
      continue;
    }
    awaitingPrivilege_ = true;
    session_.enableShutdownPrivilege(answers_, [this, sequence = sequence_](bool granted) {
      if (sequence != sequence_) return;  // abandoned meanwhile
      awaitingPrivilege_ = false;
      if (!granted) askForEnd_();
      runWaitingSteps();
    });
  }
}

void SessionActions::abandon() {
  waitingSteps_.clear();
  awaitingPrivilege_ = false;
  ++sequence_;
}

void SessionActions::request(Step step) {
  switch (step) {
    case Step::LogOffForced:
      session_.requestLogoffForced();  // a refusal is ignored
      return;
    case Step::ShutDown:
      session_.requestShutdown();  // a refusal is ignored
      return;
    case Step::PowerOff:
      if (!session_.requestPowerOff()) askForEnd_();
      return;
    case Step::Reboot:
      if (!session_.requestReboot()) askForEnd_();
      return;
    case Step::TakePrivilege:
      return;  // taken in runWaitingSteps
  }
}

}  // namespace langyu::platform
