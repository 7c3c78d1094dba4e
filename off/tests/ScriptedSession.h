#pragma once
// A session control for tests: records each call in order and answers as
// told. Performs nothing.

#include <string>
#include <vector>

#include "platform/SessionControl.h"

namespace langyu::off::testing {

class ScriptedSession final : public platform::SessionControl {
 public:
  bool privilegeAnswer = true;
  bool requestAnswer = true;
  std::vector<std::string> calls;

  bool requestLogoffForced() override { return note("logoff-force", requestAnswer); }
  bool requestShutdown() override { return note("shutdown", requestAnswer); }
  bool requestPowerOff() override { return note("poweroff", requestAnswer); }
  bool requestReboot() override { return note("reboot", requestAnswer); }
  bool enableShutdownPrivilege() override { return note("privilege", privilegeAnswer); }

  // A marker in the call list: where the program asked for its end.
  void askForEnd() { calls.push_back("END"); }

 private:
  bool note(const char* call, bool answer) {
    calls.push_back(call);
    return answer;
  }
};

}  // namespace langyu::off::testing
