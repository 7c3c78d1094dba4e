#pragma once
// "Start with the session" for a program of the suite. Two things are kept in
// step:
// - the registry value the program's settings name (for example the unnamed
//   value of HKEY_LOCAL_MACHINE\software\microsoft\windows\currentVersion\Run),
//   written and cleared as on Windows, so the registry holds what a Windows
//   installation would hold;
// - the current user's XDG autostart entry, <autostart folder>/<entry name>.desktop,
//   which is what really starts the program when the session starts.
// The two are independent: a registry value that may not be written (no right
// to write machine-wide) is reported in the outcome and the entry is written
// all the same.

#include <string>
#include <string_view>

#include "outcome/Outcome.h"
#include "registry/HiveLocations.h"

namespace langyu::platform {

struct RunValue {
  registry::Hive hive = registry::Hive::LocalMachine;
  std::string keyPath;    // e.g. "software\\microsoft\\windows\\currentVersion\\Run"
  std::string valueName;  // "" for the unnamed (default) value
};

// How a cleared setting leaves the registry value.
enum class RunValueRemoval { WriteEmpty, Delete };

struct AutostartProgram {
  std::string entryName;    // file name of the entry without ".desktop"; letters, digits, '.', '_', '-'
  std::string displayName;  // Name= of the entry
  std::string executable;   // full path of the program file to start
};

struct AutostartOutcome {
  Outcome<void> registryValue;  // the registry value the program's settings name
  Outcome<void> entry;          // the autostart entry
};

class SessionAutostart {
 public:
  // Hives and autostart folder as the environment places them.
  SessionAutostart();
  SessionAutostart(registry::HiveLocations hives, std::string autostartFolder);

  // Writes `registryText` as a string value and the autostart entry.
  AutostartOutcome enable(const RunValue& value, std::string_view registryText, const AutostartProgram& program);

  // Clears the value (empty string or deleted) and removes the entry.
  AutostartOutcome disable(const RunValue& value, RunValueRemoval removal, std::string_view entryName);

  std::string entryPath(std::string_view entryName) const;

 private:
  registry::HiveLocations hives_;
  std::string autostartFolder_;
};

}  // namespace langyu::platform
