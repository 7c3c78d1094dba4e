#include "TestSwitches.h"

#include <cstdlib>

namespace langyu {
namespace {

std::optional<std::string> variable(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

// Set at all, even to nothing, is set: a switch that keeps the machine safe
// must not fall back to the real thing because its value got lost.
std::optional<std::string> safetySwitch(const char* name) {
  const char* value = std::getenv(name);
  if (!value) return std::nullopt;
  return std::string(value);
}

}  // namespace

TestSwitches TestSwitches::fromEnvironment() {
  TestSwitches s;
  s.registryDir = variable("LANGYU_REGISTRY_DIR");
  s.systemDir = variable("LANGYU_SYSTEM_DIR");
  s.sessionLog = safetySwitch("LANGYU_SESSION_LOG");
  s.launchLog = variable("LANGYU_LAUNCH_LOG");
  s.audioLog = variable("LANGYU_AUDIO_LOG");
  s.fakeNow = variable("LANGYU_FAKE_NOW");
  return s;
}

}  // namespace langyu
