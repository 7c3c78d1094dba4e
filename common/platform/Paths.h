#pragma once
// The folders the programs know by name.
//
// - Program folder: the folder holding the running executable (from
//   /proc/self/exe), where every program of the suite and its data live.
// - Windows folder: where the suite installs its screen saver. LANGYU_SYSTEM_DIR
//   when set, otherwise a per-user folder,
//   ${XDG_DATA_HOME:-$HOME/.local/share}/langyu/system, created on first use.
// - Runtime folder: where single-instance lock files live. $XDG_RUNTIME_DIR/langyu,
//   or /tmp/langyu-<uid> when the session has no runtime folder; created
//   with mode 0700 and refused when someone else owns it or may write into it.
//
// Paths are returned without a trailing slash.

#include <string>

#include "outcome/Outcome.h"
#include "switches/TestSwitches.h"

namespace langyu::platform {

std::string programFolder();

std::string windowsFolder(const TestSwitches& switches);
std::string windowsFolder();  // from the environment

// Fails when no private folder could be made.
Outcome<std::string> runtimeFolder();

}  // namespace langyu::platform
