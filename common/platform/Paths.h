#pragma once
// The folders the programs know by name.
//
// - Program folder: the folder holding the running executable (from
//   /proc/self/exe), where every program of the suite and its data live.
// - Windows folder: where the suite installs its screen saver. LANGYU_SYSTEM_DIR
//   when set, otherwise a per-user folder,
//   ${XDG_DATA_HOME:-$HOME/.local/share}/langyu/system, created on first use.
// - Data folder: where the files the programs write live (kWrittenFiles). The
//   program folder itself when it may be written (a build, a portable copy);
//   otherwise (an installed package) a per-user folder,
//   ${XDG_DATA_HOME:-$HOME/.local/share}/langyu/settings, into which each
//   written file of the program folder that the user does not have yet is
//   copied on first use. A folder below /usr counts as not writable even for
//   root: the package manager owns it.
// - Runtime folder: where single-instance lock files live. $XDG_RUNTIME_DIR/langyu,
//   or /tmp/langyu-<uid> when the session has no runtime folder; created
//   with mode 0700 and refused when someone else owns it or may write into it.
//
// Paths are returned without a trailing slash.

#include <array>
#include <string>
#include <string_view>

#include <QString>

#include "outcome/Outcome.h"
#include "switches/TestSwitches.h"

namespace langyu::platform {

std::string programFolder();

std::string windowsFolder(const TestSwitches& switches);
std::string windowsFolder();  // from the environment

// The files below the program folder that the programs write: Clock's
// settings and timetable, its weather page, and the slide-show's settings.
inline constexpr std::array<std::string_view, 4> kWrittenFiles{"save.ini", "syllabus.ini", "scr.ini",
                                                               "data/weather.htm"};

// True when the programs may write into `programFolder` itself.
bool programFolderIsWritable(const std::string& programFolder);

// The data folder for `programFolder`, with `perUserFolder` as the per-user
// place: made, and missing files copied in, when it is the one chosen. A copy
// appears whole or not at all and never replaces a file the user has, so two
// programs starting at once agree on every file.
std::string dataFolder(const std::string& programFolder, const std::string& perUserFolder);

// The same with the per-user place from the environment, decided once per
// program folder in a process.
QString dataFolder(const QString& programFolder);

// Fails when no private folder could be made.
Outcome<std::string> runtimeFolder();

}  // namespace langyu::platform
