#pragma once
// A session control for tests: records each call in order and answers as
// told. Performs nothing. Privilege answers come from the event loop, as from
// the real backends, or wait until the test releases them.

#include <QObject>
#include <QPointer>
#include <QTest>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/session/SessionControl.h"

namespace langyu::testing {

class ScriptedSession final : public platform::SessionControl {
 public:
  bool privilegeAnswer = true;
  bool requestAnswer = true;
  bool holdPrivilegeAnswers = false;  // until releasePrivilegeAnswers()
  std::vector<std::string> calls;

  bool requestLogoffForced() override { return note("logoff-force", requestAnswer); }
  bool requestShutdown() override { return note("shutdown", requestAnswer); }
  bool requestPowerOff() override { return note("poweroff", requestAnswer); }
  bool requestReboot() override { return note("reboot", requestAnswer); }

  void enableShutdownPrivilege(QObject& context, PrivilegeAnswered answered) override {
    calls.push_back("privilege");
    unanswered_.push_back(std::make_shared<Question>(Question{&context, std::move(answered), privilegeAnswer}));
    if (!holdPrivilegeAnswers) answerLater(unanswered_.back());
  }

  void releasePrivilegeAnswers() {
    holdPrivilegeAnswers = false;
    for (const auto& question : unanswered_) answerLater(question);
  }

  // Lets the event loop run until no privilege answer is outstanding.
  bool settle() {
    return QTest::qWaitFor([&] { return unanswered_.empty(); });
  }

  // A marker in the call list: where the program asked for its end.
  void askForEnd() { calls.push_back("END"); }

 private:
  struct Question {
    QPointer<QObject> context;
    PrivilegeAnswered answered;
    bool granted;
  };

  bool note(const char* call, bool answer) {
    calls.push_back(call);
    return answer;
  }

  void answerLater(const std::shared_ptr<Question>& question) {
    QMetaObject::invokeMethod(
        question->context, [this, question] {
          std::erase(unanswered_, question);
          question->answered(question->granted);
        },
        Qt::QueuedConnection);
  }

  std::deque<std::shared_ptr<Question>> unanswered_;
};

}  // namespace langyu::testing
