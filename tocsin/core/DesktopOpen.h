#pragma once
// Opening a file the way a double click on it does: a program file (a
// regular file the user may execute) is started, with `programArguments`
// after its path; anything else is opened with the program the desktop
// associates with it. Both go through the launcher, with an argument vector.
// Nothing is reported: a missing or unopenable file opens nothing.

#include <string>

#include "platform/launch/Launcher.h"

namespace langyu::tocsin {

void openAsDoubleClick(platform::Launcher& launcher, const std::string& path,
                       const platform::Argv& programArguments = {});

}  // namespace langyu::tocsin
