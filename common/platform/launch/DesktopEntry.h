#pragma once
// Desktop entry files (the freedesktop.org desktop entry format) for the
// XDG autostart folder.

#include <optional>
#include <string>
#include <string_view>

namespace langyu::platform {

// One argument of an Exec= key: quoted when it holds a reserved character
// (with ", `, $ and \ escaped inside the quotes), '%' doubled, and the result
// escaped as a desktop-entry string value (\ as \\). Nothing when the argument
// holds a control character, which an Exec= line cannot carry.
std::optional<std::string> execArgument(std::string_view argument);

// A string value of a desktop entry: \ as \\, line breaks and tabs as \n \r \t.
std::string desktopString(std::string_view text);

// A complete entry that starts `executable` (no arguments) when the session
// starts; nothing when the path cannot be written on an Exec= line.
std::optional<std::string> autostartEntry(std::string_view displayName, std::string_view executable);

// ${XDG_CONFIG_HOME:-$HOME/.config}/autostart
std::string autostartFolder();

}  // namespace langyu::platform
