// The request sequences of the three actions, with every answer the session
// can give: "END" marks where the program asked for its end.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "ScriptedSession.h"
#include "SessionActions.h"
#include "platform/SessionControl.h"
#include "testsupport/TempDir.h"

namespace langyu::off {
namespace {

using Calls = std::vector<std::string>;

struct SequenceCase {
  const char* name;
  std::function<void(SessionActions&)> action;
  bool privilegeGranted;
  // One answer shared by the log-off, shutdown, power-off and reboot requests, so a case cannot
  // refuse one and accept another within a sequence.
  bool requestsAccepted;
  Calls expected;
};

const auto logOff = [](SessionActions& a) { a.logOff(); };
const auto shutDown = [](SessionActions& a) { a.shutDown(); };
const auto restart = [](SessionActions& a) { a.restart(); };

// Each refused privilege, power-off or reboot adds its own END and the sequence carries on; a
// refused log-off or first shutdown request adds none. With both answers false, shut down gives
// shutdown, privilege, END for the privilege, poweroff, END for the power-off.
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
    testing::ScriptedSession session;
    session.privilegeAnswer = c.privilegeGranted;
    session.requestAnswer = c.requestsAccepted;
    // The end callback writes into the same list as the requests, so the comparison also fixes
    // where among them the end was asked for. It returns normally, which lets the rest of the
    // sequence run.
    SessionActions actions(session, [&] { session.askForEnd(); });
    c.action(actions);
    EXPECT_EQ(session.calls, c.expected) << c.name;
  }
}

// The same through the recording backend the programs use under test: the
// lines a denied account leaves in the session log.
TEST(SessionActions, DeniedAccountLeavesTheseLines) {
  // Declared before the session that logs into it, so the folder is destroyed after the session.
  langyu::testing::TempDir dir;
  platform::RecordingSessionControl session(dir.file("session.log"), platform::PrivilegeAnswer::Deny);
  int endRequests = 0;
  SessionActions actions(session, [&] { ++endRequests; });
  actions.logOff();
  EXPECT_EQ(endRequests, 0);
  actions.shutDown();
  // Both come from shutDown: one for the denied privilege, one for the power-off. They reach only
  // this counter, not the log.
  EXPECT_EQ(endRequests, 2);
  std::vector<std::string> words;
  std::istringstream log(langyu::testing::TempDir::read(dir.file("session.log")));
  // Date and time are read only to be skipped. The rest of the line keeps its leading space, so
  // "privilege" and " denied" join up as "privilege denied".
  for (std::string date, time, word, rest; log >> date >> time >> word && std::getline(log, rest);) {
    words.push_back(word + rest);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"logoff-force", "shutdown", "privilege denied", "poweroff"}));
}

}  // namespace
}  // namespace langyu::off
