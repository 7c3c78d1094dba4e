#pragma once
// The environment switches that let tests and demonstrations observe the
// programs without touching the real machine. This is the one place that reads
// them; every service asks here.

#include <optional>
#include <string>

namespace langyu {

struct TestSwitches {
  std::optional<std::string> registryDir;  // LANGYU_REGISTRY_DIR: folder of the registry hive files
  std::optional<std::string> systemDir;    // LANGYU_SYSTEM_DIR: the "Windows folder"
  std::optional<std::string> sessionLog;   // LANGYU_SESSION_LOG: record session requests, perform none;
                                           // set but empty: record them to standard error
  std::optional<std::string> launchLog;    // LANGYU_LAUNCH_LOG: record program starts and shell opens
  std::optional<std::string> audioLog;     // LANGYU_AUDIO_LOG: record play, stop and speak requests
  std::optional<std::string> fakeNow;      // LANGYU_FAKE_NOW: "YYYY-MM-DD HH:MM:SS" start of the clock

  // Reads the environment as it is now; unset and empty variables are absent,
  // except the session log, which an empty value sets.
  static TestSwitches fromEnvironment();
};

}  // namespace langyu
