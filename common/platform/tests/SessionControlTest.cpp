#include <gtest/gtest.h>

#include <functional>

#include "FixedTime.h"
#include "platform/SessionControl.h"
#include "testsupport/TempDir.h"

namespace langyu::platform {
namespace {

using langyu::testing::TempDir;
using testing::FixedTime;
using testing::kFixedTimeText;

struct RequestCase {
  const char* name;
  std::function<bool(SessionControl&)> request;
  const char* line;
  bool acceptedWhenGranted;
  bool acceptedWhenDenied;
};

const RequestCase kRequests[] = {
    {"logoff", [](SessionControl& s) { return s.requestLogoffForced(); }, "logoff-force", true, true},
    {"shutdown", [](SessionControl& s) { return s.requestShutdown(); }, "shutdown", true, false},
    {"poweroff", [](SessionControl& s) { return s.requestPowerOff(); }, "poweroff", true, false},
    {"reboot", [](SessionControl& s) { return s.requestReboot(); }, "reboot", true, false},
};

TEST(RecordingSessionControl, EachRequestIsOneLineAndNothingIsPerformed) {
  static const FixedTime time;
  for (PrivilegeAnswer answer : {PrivilegeAnswer::Grant, PrivilegeAnswer::Deny}) {
    const bool granted = answer == PrivilegeAnswer::Grant;
    for (const RequestCase& c : kRequests) {
      TempDir dir;
      RecordingSessionControl session(dir.file("session.log"), answer, time);
      EXPECT_EQ(c.request(session), granted ? c.acceptedWhenGranted : c.acceptedWhenDenied) << c.name;
      EXPECT_EQ(TempDir::read(dir.file("session.log")), std::string(kFixedTimeText) + " " + c.line + "\n") << c.name;
    }
  }
}

TEST(RecordingSessionControl, PrivilegeStepIsRecordedWithItsAnswer) {
  static const FixedTime time;
  TempDir dir;
  RecordingSessionControl granting(dir.file("s.log"), PrivilegeAnswer::Grant, time);
  RecordingSessionControl denying(dir.file("s.log"), PrivilegeAnswer::Deny, time);
  EXPECT_TRUE(granting.enableShutdownPrivilege());
  EXPECT_FALSE(denying.enableShutdownPrivilege());
  EXPECT_EQ(TempDir::read(dir.file("s.log")), std::string(kFixedTimeText) + " privilege granted\n" + kFixedTimeText +
                                                  " privilege denied\n");
}

// The shut-down dialog's restart: privilege step, then the request.
TEST(RecordingSessionControl, FactoryRecordsWhenTheSessionLogIsSet) {
  TempDir dir;
  TestSwitches switches;
  switches.sessionLog = dir.file("session.log");
  const auto session = makeSessionControl(switches);
  ASSERT_NE(dynamic_cast<RecordingSessionControl*>(session.get()), nullptr);
  EXPECT_TRUE(session->enableShutdownPrivilege());
  EXPECT_TRUE(session->requestReboot());
  const std::string log = TempDir::read(dir.file("session.log"));
  EXPECT_NE(log.find(" privilege granted\n"), std::string::npos);
  EXPECT_NE(log.find(" reboot\n"), std::string::npos);
}

}  // namespace
}  // namespace langyu::platform
