// Every test program starts with the switches that keep the machine safe:
// a value given by the runner wins, a missing or empty one is replaced by the
// build's own. (The programs under test only record session requests.)
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "ChildProcess.h"

namespace langyu::platform {
namespace {

std::string seenByATestProgram(const std::string& name, const std::vector<std::string>& environment) {
  testing::ChildProcess child({testing::selfExecutable(), "--print-environment", name}, environment);
  return child.readLine(std::chrono::seconds(10)).value_or("(no answer)");
}

TEST(TestEnvironment, EmptySwitchesAreReplacedAndGivenOnesKept) {
  const std::string logs = LANGYU_TEST_LOG_DIR;
  struct Case {
    const char* name;
    const char* given;
    std::string seen;
  };
  const Case cases[] = {
      {"LANGYU_SESSION_LOG", "", logs + "/session.log"},
      {"LANGYU_SESSION_LOG", "/elsewhere/session.log", "/elsewhere/session.log"},
      {"LANGYU_REGISTRY_DIR", "", logs + "/registry"},
      {"LANGYU_SYSTEM_DIR", "", logs + "/system"},
  };
  for (const Case& c : cases) {
    const std::string name = c.name;
    EXPECT_EQ(seenByATestProgram(name, {name + "=" + c.given}), c.seen) << name << " given \"" << c.given << '"';
  }
}

}  // namespace
}  // namespace langyu::platform
