#pragma once
// Stand-ins for what the logind session backend reaches: a launcher that
// starts nothing and a system bus whose answers the test gives when it likes,
// as a slow bus would. Both write into one journal, so a test sees the order
// of tool starts and bus questions:
//   "start <argument vector>"   "ask <question>"

#include <QObject>
#include <QPointer>

#include <deque>
#include <stdexcept>
#include <optional>
#include <string>
#include <vector>

#include "platform/launch/Launcher.h"
#include "platform/session/LogindBus.h"
#include "platform/RequestLog.h"

namespace langyu::testing {

using Journal = std::vector<std::string>;

class JournalLauncher final : public platform::Launcher {
 public:
  explicit JournalLauncher(Journal& journal, bool starts = true) : journal_(journal), starts_(starts) {}

  Outcome<void> start(const platform::Argv& argv, platform::WindowState) override {
    journal_.push_back("start " + platform::joinArguments(argv));
    return starts_ ? Outcome<void>{} : Failure("找不到程序");
  }
  Outcome<void> startWithFallbacks(const std::vector<platform::Argv>& alternatives,
                                   platform::WindowState state) override {
    return start(alternatives.front(), state);
  }
  Outcome<void> open(const std::string& target, platform::OpenFailureReport = {}) override {
    journal_.push_back("open " + target);
    return {};
  }

 private:
  Journal& journal_;
  bool starts_;
};

class HeldLogindBus final : public platform::LogindBus {
 public:
  explicit HeldLogindBus(Journal& journal) : journal_(journal) {}

  void ask(const QString& question, QObject& context, Answered answered) override {
    journal_.push_back("ask " + question.toStdString());
    unanswered_.push_back({&context, std::move(answered)});
  }

  std::size_t unanswered() const { return unanswered_.size(); }

  // Delivers the oldest question's answer, as the event loop would; nothing
  // stands for a failed call. No answer reaches a context that is gone.
  void answer(std::optional<QString> answer) {
    if (unanswered_.empty()) throw std::logic_error("the bus was asked nothing");
    Question question = std::move(unanswered_.front());
    unanswered_.pop_front();
    if (question.context) question.answered(std::move(answer));
  }

 private:
  struct Question {
    QPointer<QObject> context;
    Answered answered;
  };

  Journal& journal_;
  std::deque<Question> unanswered_;
};

}  // namespace langyu::testing
