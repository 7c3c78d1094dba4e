#pragma once
// The user's own folders, by the XDG rules: the one place that reads HOME and
// the XDG_*_HOME variables.

#include <string>

namespace langyu::files {

// $HOME, or else the user's home in the password database; empty when
// neither names one.
std::string homeFolder();

// $XDG_CONFIG_HOME when it is an absolute path (a relative one is invalid and
// ignored), otherwise home + "/.config".
std::string userConfigFolder();

// $XDG_DATA_HOME when it is an absolute path, otherwise home + "/.local/share".
std::string userDataFolder();

}  // namespace langyu::files
