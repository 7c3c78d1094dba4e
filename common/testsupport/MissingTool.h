#pragma once
// A test that needs a tool this machine lacks (an audio server, a sound
// converter, an X server, ...) skips itself on a developer's machine. Under
// continuous integration (CI set to true, as CI runners do) the same lack
// fails the test: a CI run must not lose coverage quietly.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string_view>

namespace langyu::testing {

// True when a missing tool fails the test instead of skipping it.
inline bool missingToolsFail() {
  const char* ci = std::getenv("CI");
  const std::string_view value = ci ? ci : "";
  return !value.empty() && value != "0" && value != "false";
}

}  // namespace langyu::testing

// Ends the current test (or its SetUp) because a tool is missing: skipped,
// or failed under CI. `why` names the tool.
#define LANGYU_MISSING_TOOL(why)                                                                         \
  do {                                                                                                    \
    if (::langyu::testing::missingToolsFail()) GTEST_FAIL() << (why) << " (CI: every test tool is needed)"; \
    GTEST_SKIP() << (why);                                                                                \
  } while (false)
