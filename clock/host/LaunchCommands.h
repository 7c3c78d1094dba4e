#pragma once
// The launch table L1 to L13: every process Clock starts, as the Windows
// command line the launch table (launch.ini) maps to this system, and the
// window state handed to the new program.

#include <QString>

#include "platform/launch/WindowState.h"

namespace langyu::clock {

enum class Launch { L1 = 1, L2, L3, L4, L5, L6, L7, L8, L9, L10, L11, L12, L13 };

struct LaunchCommand {
  QString commandLine;
  platform::WindowState state;
};

LaunchCommand launchCommand(Launch id, const QString& programFolder, const QString& windowsFolder);

}  // namespace langyu::clock
