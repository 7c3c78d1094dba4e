#pragma once
// The settings mode: the main settings window and its companions, until the
// main window closes. Returns the program's exit code.

namespace langyu::lumora {

int runSettingsMode(int& argc, char** argv);

}  // namespace langyu::lumora
