#pragma once
// What Lumora's command line asks for. Only the first argument counts: none
// opens the settings; one whose first two characters, upper-cased, are "/S"
// runs the show and "/C" the settings ("/c", "/C:1234"); anything else (the
// small preview "/p 1234", "-s") runs nothing.
//
// For xscreensaver: "-root" runs the show, inside the window that
// $XSCREENSAVER_WINDOW names when it is set; "-window-id <id>" (decimal or
// 0x hexadecimal) runs it inside that window.

#include <optional>
#include <string>
#include <vector>

namespace langyu::lumora {

enum class LumoraMode { Settings, Show, ShowInWindow, Nothing };

struct LumoraCommand {
  LumoraMode mode = LumoraMode::Settings;
  unsigned long window = 0;  // ShowInWindow: the window to draw into
  bool operator==(const LumoraCommand&) const = default;
};

// `arguments` without the program name.
LumoraCommand parseCommandLine(const std::vector<std::string>& arguments,
                               const std::optional<std::string>& xscreensaverWindow);

}  // namespace langyu::lumora
