/*
 * Tests the two SessionControl backends one request at a time: the recording one, which writes a
 * line per request, and the logind one, which starts tools through a launcher and puts questions
 * to a bus. The kRequests table serves both. Privilege answers arrive later through a callback
 * bound to a context object: for the recording backend privilegeAnswer waits for them, for the
 * logind one the test gives the bus's replies itself. The factory is checked too, for the cases
 * where the session log switch is set.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>

#include <functional>
#include <memory>

#include "ChildProcess.h"
#include "FixedTime.h"
#include "platform/session/SessionControl.h"
#include "testsupport/LogindFakes.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::HeldLogindBus;
using langyu::testing::Journal;
using langyu::testing::JournalLauncher;
using langyu::testing::TempDir;
using testing::FixedTime;
using testing::kFixedTimeText;

// One request, the word it leaves in the log, and whether it is accepted under each privilege
// answer. Logging off is accepted under both.
struct RequestCase {
  const char* name;
  std::function<bool(SessionControl&)> request;
  const char* line;
  bool acceptedWhenGranted;
  bool acceptedWhenDenied;
};

// The logind test picks entries by index (0 logoff, 1 shutdown, 2 poweroff, 3 reboot), so a change
// of order here has to be made there as well.
const RequestCase kRequests[] = {
    {"logoff", [](SessionControl& s) { return s.requestLogoffForced(); }, "logoff-force", true, true},
    {"shutdown", [](SessionControl& s) { return s.requestShutdown(); }, "shutdown", true, false},
    {"poweroff", [](SessionControl& s) { return s.requestPowerOff(); }, "poweroff", true, false},
    {"reboot", [](SessionControl& s) { return s.requestReboot(); }, "reboot", true, false},
};

// The privilege's answer as the event loop delivers it; nothing while none came.
std::optional<bool> privilegeAnswer(SessionControl& session, QObject& context) {
  std::optional<bool> answer;
  session.enableShutdownPrivilege(context, [&](bool granted) { answer = granted; });
  // The callback has to come after enableShutdownPrivilege has returned; a value that is already
  // set here fails the test even if it is the right one.
  if (answer) ADD_FAILURE() << "answered within the call";
  // Without an answer in ten seconds the result stays empty, which equals neither true nor false
  // in the callers' comparisons.
  testing::waitUntil([&] { return answer.has_value(); }, std::chrono::seconds(10));
  return answer;
}

TEST(RecordingSessionControl, EachRequestIsOneLineAndNothingIsPerformed) {
  static const FixedTime time;
  for (PrivilegeAnswer answer : {PrivilegeAnswer::Grant, PrivilegeAnswer::Deny}) {
    const bool granted = answer == PrivilegeAnswer::Grant;
    for (const RequestCase& c : kRequests) {
      // A new directory for each request, so that the log can be compared as a whole and holds one
      // line.
      TempDir dir;
      RecordingSessionControl session(dir.file("session.log"), answer, time);
      EXPECT_EQ(c.request(session), granted ? c.acceptedWhenGranted : c.acceptedWhenDenied) << c.name;
      // A refused request is logged as well: under Deny, requestShutdown returns false and its
      // line is still there.
      EXPECT_EQ(TempDir::read(dir.file("session.log")), std::string(kFixedTimeText) + " " + c.line + "\n") << c.name;
    }
  }
}

TEST(RecordingSessionControl, PrivilegeStepIsRecordedAndAnsweredFromTheEventLoop) {
  static const FixedTime time;
  TempDir dir;
  QObject context;
  RecordingSessionControl granting(dir.file("s.log"), PrivilegeAnswer::Grant, time);
  // Both sessions write to the same file, so the final comparison also shows that the second adds
  // to the log and does not replace it.
  RecordingSessionControl denying(dir.file("s.log"), PrivilegeAnswer::Deny, time);
  EXPECT_EQ(privilegeAnswer(granting, context), true);
  EXPECT_EQ(privilegeAnswer(denying, context), false);
  EXPECT_EQ(TempDir::read(dir.file("s.log")), std::string(kFixedTimeText) + " privilege granted\n" + kFixedTimeText +
                                                  " privilege denied\n");
}

TEST(RecordingSessionControl, NoAnswerReachesAContextThatIsGone) {
  TempDir dir;
  RecordingSessionControl session(dir.file("s.log"));
  // Declared outside the block so that it outlives the context; a late callback would then change
  // a live variable and be noticed.
  bool answered = false;
  {
    QObject context;
    session.enableShutdownPrivilege(context, [&](bool) { answered = true; });
  }
  // Gives an answer still waiting in the event loop its chance to arrive, now that the context is
  // destroyed.
  QCoreApplication::processEvents();
  EXPECT_FALSE(answered);
}

// An empty value of the switch still records, to standard error: it never
// falls back to the real session.
TEST(RecordingSessionControl, TheSwitchSetToNothingRecordsToStandardError) {
  const char* before = std::getenv("LANGYU_SESSION_LOG");
  // Copied at once, because setenv may invalidate the pointer that getenv returned.
  const std::string saved = before ? before : "";
  ::setenv("LANGYU_SESSION_LOG", "", 1);
  // Read while the variable is empty; the variable is set again before the first assertion that
  // could leave the test.
  const TestSwitches switches = TestSwitches::fromEnvironment();
  ::setenv("LANGYU_SESSION_LOG", saved.c_str(), 1);
  ASSERT_EQ(switches.sessionLog, std::optional<std::string>(""));

  const auto session = makeSessionControl(switches);
  // The type is asserted before any request is made, so that a wrong backend ends the test here
  // and is not asked to reboot the machine.
  ASSERT_NE(dynamic_cast<RecordingSessionControl*>(session.get()), nullptr);
  ::testing::internal::CaptureStderr();
  EXPECT_TRUE(session->requestReboot());
  const std::string written = ::testing::internal::GetCapturedStderr();
  // No FixedTime is passed in, so the digits of the stamp are unknown; its length and the text
  // after it are what can be compared.
  EXPECT_EQ(written.size(), std::string(kFixedTimeText).size() + std::string(" reboot\n").size()) << written;
  EXPECT_TRUE(written.ends_with(" reboot\n")) << written;
}

TEST(RecordingSessionControl, FactoryRecordsWhenTheSessionLogIsSet) {
  TempDir dir;
  TestSwitches switches;
  switches.sessionLog = dir.file("session.log");
  const auto session = makeSessionControl(switches);
  ASSERT_NE(dynamic_cast<RecordingSessionControl*>(session.get()), nullptr);
  QObject context;
  EXPECT_EQ(privilegeAnswer(*session, context), true);
  EXPECT_TRUE(session->requestReboot());
  const std::string log = TempDir::read(dir.file("session.log"));
  EXPECT_NE(log.find(" privilege granted\n"), std::string::npos);
  EXPECT_NE(log.find(" reboot\n"), std::string::npos);
}

// ---- the logind backend, with a launcher that starts nothing and a bus the
// test answers ----

struct Logind {
  // Hands the launcher and the bus over to the session and keeps a plain pointer to the bus,
  // through which the test gives answers. That pointer is good only as long as the session lives.
  explicit Logind(std::string sessionId = "7", bool toolsStart = true) {
    auto launcher = std::make_unique<JournalLauncher>(journal, toolsStart);
    auto heldBus = std::make_unique<HeldLogindBus>(journal);
    bus = heldBus.get();
    session = std::make_unique<LogindSessionControl>(std::move(launcher), std::move(heldBus), std::move(sessionId));
  }
  // Both fakes write here. Declared before the session, it is built first and destroyed last, so
  // they do not outlive it.
  Journal journal;
  HeldLogindBus* bus;
  std::unique_ptr<LogindSessionControl> session;
};

TEST(LogindSessionControl, EachRequestStartsItsToolWithTheseArguments) {
  struct Case {
    const char* name;
    std::function<bool(SessionControl&)> request;
    std::string sessionId;
    const char* started;
  };
  const Case cases[] = {
      {"logoff", kRequests[0].request, "7", "start loginctl terminate-session 7"},
      {"logoff, no session id", kRequests[0].request, "", "start loginctl terminate-session auto"},
      {"shutdown", kRequests[1].request, "7", "start systemctl poweroff"},
      {"poweroff", kRequests[2].request, "7", "start systemctl poweroff"},
      {"reboot", kRequests[3].request, "7", "start systemctl reboot"},
  };
  for (const Case& c : cases) {
    // A tool that fails to start makes the request return false, yet the attempt stays in the
    // journal. An empty session id becomes the argument "auto".
    for (bool toolStarts : {true, false}) {
      Logind logind(c.sessionId, toolStarts);
      EXPECT_EQ(c.request(*logind.session), toolStarts) << c.name;
      EXPECT_EQ(logind.journal, Journal{c.started}) << c.name;
    }
  }
}

TEST(LogindSessionControl, PrivilegeFollowsLogindsAnswers) {
  const std::optional<QString> failed;  // no bus, an error reply or no reply in time
  struct Case {
    std::optional<QString> canPowerOff;
    std::optional<QString> canReboot;  // asked only when power-off is not allowed
    bool granted;
  };
  // Only the exact words "yes" and "challenge" grant the privilege. "YES", an empty reply and a
  // failed call count as refusals, and for power-off a refusal leads on to the reboot question.
  const Case cases[] = {
      {"yes", {}, true},           {"challenge", {}, true},     {"no", "yes", true},  {"na", "challenge", true},
      {failed, "yes", true},       {"no", "no", false},         {"na", "na", false},  {"no", failed, false},
      {failed, failed, false},     {"", "maybe", false},        {"YES", "no", false},
  };
  for (const Case& c : cases) {
    const std::string name = c.canPowerOff.value_or("(failed)").toStdString() + " / " +
                              c.canReboot.value_or("(failed)").toStdString();
    Logind logind;
    QObject context;
    std::optional<bool> granted;
    logind.session->enableShutdownPrivilege(context, [&](bool g) { granted = g; });
    ASSERT_EQ(logind.bus->unanswered(), 1u) << name;
    logind.bus->answer(c.canPowerOff);
    Journal asked{"ask CanPowerOff"};
    // Tests whether the callback has run, not what it said. For "no" / "yes" it is still empty
    // after the first reply, the second question is open, and its reply sets true; for "yes" alone
    // the second question must not appear in the journal.
    if (!granted) {
      ASSERT_EQ(logind.bus->unanswered(), 1u) << name;
      logind.bus->answer(c.canReboot);
      asked.push_back("ask CanReboot");
    }
    EXPECT_EQ(granted, c.granted) << name;
    EXPECT_EQ(logind.journal, asked) << name;  // a question, never a request
  }
}

TEST(LogindSessionControl, NoAnswerReachesAContextThatIsGone) {
  Logind logind;
  bool answered = false;
  {
    QObject context;
    logind.session->enableShutdownPrivilege(context, [&](bool) { answered = true; });
  }
  // With a live context "no" would lead to CanReboot; with the context gone that question is not
  // asked either.
  logind.bus->answer("no");
  EXPECT_FALSE(answered);
  EXPECT_EQ(logind.journal, Journal{"ask CanPowerOff"});
}

}  // namespace
}  // namespace langyu::platform
