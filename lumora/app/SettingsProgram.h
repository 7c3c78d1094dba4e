#pragma once
// Lumora.scr in its settings mode: the settings windows, with the preview
// show behind their 预览 button. Returns the program's exit code.

namespace langyu::lumora {

int runSettingsProgram(int& argc, char** argv);

}  // namespace langyu::lumora
