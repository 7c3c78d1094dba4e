// The request sequences of the three actions, with every answer the session
// can give: "END" marks where the program asked for its end. The privilege's
// answer comes from the event loop; sequences keep their order all the same.

#include <gtest/gtest.h>

#include <QTest>
#include <QTimer>

#include <functional>
#include <sstream>

#include "platform/session/SessionActions.h"
#include "platform/session/SessionControl.h"
#include "testsupport/LogindFakes.h"
#include "testsupport/ScriptedSession.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using Calls = std::vector<std::string>;

struct SequenceCase {
  const char* name;
  std::function<void(SessionActions&)> action;
  bool privilegeGranted;
  bool requestsAccepted;
  Calls expected;
};

const auto logOff = [](SessionActions& a) { a.logOff(); };
const auto shutDown = [](SessionActions& a) { a.shutDown(); };
const auto restart = [](SessionActions& a) { a.restart(); };

const SequenceCase kCases[] = {
    {"log off", logOff, true, true, {"logoff-force"}},
    {"log off refused: ignored, no privilege step", logOff, false, false, {"logoff-force"}},
    {"shut down", shutDown, true, true, {"shutdown", "privilege", "poweroff"}},
    {"shut down without privilege: power-off still asked, end asked twice", shutDown, false, false,
     {"shutdown", "privilege", "END", "poweroff", "END"}},
    {"shut down, privilege granted but power-off refused", shutDown, true, false,
     {"shutdown", "privilege", "poweroff", "END"}},
    {"restart", restart, true, true, {"privilege", "reboot"}},
    {"restart without privilege still asks", restart, false, false, {"privilege", "END", "reboot", "END"}},
    {"restart refused", restart, true, false, {"privilege", "reboot", "END"}},
    {"restart: privilege refused, request accepted", restart, false, true, {"privilege", "END", "reboot"}},
};

TEST(SessionActions, RequestsInOrderWithTheirFailureRules) {
  for (const SequenceCase& c : kCases) {
    langyu::testing::ScriptedSession session;
    session.privilegeAnswer = c.privilegeGranted;
    session.requestAnswer = c.requestsAccepted;
    SessionActions actions(session, [&] { session.askForEnd(); });
    c.action(actions);
    ASSERT_TRUE(session.settle()) << c.name;
    EXPECT_EQ(session.calls, c.expected) << c.name;
  }
}

// While the privilege's answer is outstanding the thread goes on with other
// work; an action started meanwhile follows the one that waits.
TEST(SessionActions, WhileThePrivilegeIsAskedTheThreadRunsOnAndLaterActionsWait) {
  langyu::testing::ScriptedSession session;
  session.holdPrivilegeAnswers = true;
  SessionActions actions(session, [&] { session.askForEnd(); });
  actions.shutDown();
  actions.logOff();
  actions.restart();
  bool otherWorkDone = false;
  QTimer::singleShot(0, [&] { otherWorkDone = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return otherWorkDone; }));
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege"}));
  session.releasePrivilegeAnswers();
  ASSERT_TRUE(session.settle());
  EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege", "poweroff", "logoff-force", "privilege", "reboot"}));
}

TEST(SessionActions, AnAnswerAfterTheWindowIsGoneIsDropped) {
  langyu::testing::ScriptedSession session;
  {
    SessionActions actions(session, [&] { session.askForEnd(); });
    actions.restart();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(session.calls, Calls{"privilege"});
}

// Abandoning while the privilege is asked: neither the answer nor the steps
// that waited behind it ask for anything, not even the end; a later action
// runs as a fresh one.
TEST(SessionActions, AnAbandonedSequenceAsksNothingMore) {
  for (const bool granted : {true, false}) {
    langyu::testing::ScriptedSession session;
    session.holdPrivilegeAnswers = true;
    session.privilegeAnswer = granted;
    SessionActions actions(session, [&] { session.askForEnd(); });
    actions.shutDown();
    actions.restart();
    actions.abandon();
    EXPECT_FALSE(actions.waiting());
    session.releasePrivilegeAnswers();
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege"})) << granted;

    actions.logOff();
    ASSERT_TRUE(session.settle());
    EXPECT_EQ(session.calls, (Calls{"shutdown", "privilege", "logoff-force"})) << granted;
  }
}

// The same order through the logind backend with a bus that answers late:
// one tool start or bus question per line.
TEST(SessionActions, ThroughLogindWithASlowBusTheOrderStays) {
  langyu::testing::Journal journal;
  auto launcher = std::make_unique<langyu::testing::JournalLauncher>(journal);
  auto bus = std::make_unique<langyu::testing::HeldLogindBus>(journal);
  langyu::testing::HeldLogindBus& slowBus = *bus;
  LogindSessionControl session(std::move(launcher), std::move(bus), "7");
  int endRequests = 0;
  SessionActions actions(session, [&] { ++endRequests; });

  actions.shutDown();
  actions.logOff();
  bool otherWorkDone = false;
  QTimer::singleShot(0, [&] { otherWorkDone = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return otherWorkDone; }));
  EXPECT_EQ(journal, (langyu::testing::Journal{"start systemctl poweroff", "ask CanPowerOff"}));

  slowBus.answer("no");
  slowBus.answer("challenge");
  EXPECT_EQ(journal, (langyu::testing::Journal{"start systemctl poweroff", "ask CanPowerOff", "ask CanReboot",
                                               "start systemctl poweroff", "start loginctl terminate-session 7"}));
  EXPECT_EQ(endRequests, 0);
}

// The same through the recording backend the programs use under test: the
// lines a denied account leaves in the session log.
TEST(SessionActions, DeniedAccountLeavesTheseLines) {
  langyu::testing::TempDir dir;
  RecordingSessionControl session(dir.file("session.log"), PrivilegeAnswer::Deny);
  int endRequests = 0;
  SessionActions actions(session, [&] { ++endRequests; });
  actions.logOff();
  EXPECT_EQ(endRequests, 0);
  actions.shutDown();
  ASSERT_TRUE(QTest::qWaitFor([&] { return endRequests == 2; }));
  std::vector<std::string> words;
  std::istringstream log(langyu::testing::TempDir::read(dir.file("session.log")));
  for (std::string date, time, word, rest; log >> date >> time >> word && std::getline(log, rest);) {
    words.push_back(word + rest);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"logoff-force", "shutdown", "privilege denied", "poweroff"}));
}

}  // namespace
}  // namespace langyu::platform
