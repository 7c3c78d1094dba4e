#pragma once
// "Lumora...": opens the settings of the screen saver Lumora.scr installed in
// the Windows folder, or installs it there first from the copy Clock carries.

#include <QString>

#include <functional>

#include "host/LaunchCommands.h"
#include "outcome/Outcome.h"

namespace langyu::clock {

inline constexpr char16_t kLumoraFirstSetupText[] =
    u"请在显示属性『屏幕保护程序』内选择『Lumora』!下次运时不再提示,请再运行『Lumora设置』";
inline constexpr char16_t kLumoraFirstSetupTitle[] = u"Lumora首次设置";

// Where Clock's own program file carries the complete Lumora.scr.
inline constexpr char16_t kCarriedLumoraResource[] = u":/carried/Lumora.scr";

struct LumoraSetupActions {
  std::function<void(Launch)> run;
  std::function<void(const QString& text, const QString& title)> showMessage;
};

// With windowsFolder/Lumora.scr present: L13 (its settings) and nothing else.
// Otherwise: write the carried program there, run L10 (the screen saver
// settings) and tell the user to choose Lumora there; a failed write changes
// nothing of that, and the next use tries again.
void installOrConfigureLumora(const QString& windowsFolder, const QString& carriedProgram,
                              const LumoraSetupActions& actions);

// Copies `resource` (a Qt resource or a file) byte for byte to `fileName`, as
// a program the user may run. On a failure, why, leaving no partial file.
Outcome<void> saveFileFromRes(const QString& resource, const QString& fileName);

}  // namespace langyu::clock
