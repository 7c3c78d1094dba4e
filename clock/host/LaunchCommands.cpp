/*
 * Turns a launch identifier into a command line and a window state through one switch. The caller
 * supplies both folders, and the fixed relative paths are appended to them; nothing is started or
 * checked here.
 */
#include "host/LaunchCommands.h"

namespace langyu::clock {

using platform::WindowState;

// The appended parts begin with a backslash, so both folders are expected without one at the end.
LaunchCommand launchCommand(Launch id, const QString& programFolder, const QString& windowsFolder) {
  const QString& p = programFolder;
  switch (id) {
    case Launch::L1: return {p + QStringLiteral("\\Tocsin.exe"), WindowState::Normal};
    case Launch::L2: return {QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL timedate.cpl,,0"), WindowState::Minimised};
    case Launch::L3: return {QStringLiteral("rundll32.exe user32.dll, LockWorkStation"), WindowState::Minimised};
    case Launch::L4: return {p + QStringLiteral("\\OFF.exe"), WindowState::Normal};
    case Launch::L5: return {p + QStringLiteral("\\TOOL\\desktop.exe"), WindowState::Normal};
    case Launch::L6: return {p + QStringLiteral("\\WallPaper.exe"), WindowState::Normal};
    case Launch::L7: return {QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,0"), WindowState::Minimised};
    case Launch::L8: return {p + QStringLiteral("\\data\\boy.wav"), WindowState::Maximised};
    case Launch::L9: return {p + QStringLiteral("\\data\\girl.wav"), WindowState::Maximised};
    // Differs from L7 in the last number, which picks the page of the display settings; this one
    // is the screen saver page.
    case Launch::L10: return {QStringLiteral("rundll32.exe shell32.dll,Control_RunDLL desk.cpl,,1 "), WindowState::Minimised};
    case Launch::L11: return {p + QStringLiteral("\\TOOL\\time.exe"), WindowState::Minimised};
    case Launch::L12: return {p + QStringLiteral("\\TOOL\\picture.exe"), WindowState::Minimised};
    // "/c" asks a Windows screen saver for its settings dialog.
    case Launch::L13: return {windowsFolder + QStringLiteral("\\Lumora.scr /c"), WindowState::Minimised};
  }
  return {};
}

}  // namespace langyu::clock
