#pragma once
// What the command line asks of the saver.
//
// Screen-saver form: the first letter after any blanks, '-' or '/', in either
// case: "s" full screen; "p <id>" the saver inside window <id> (decimal);
// "c", "c:<id>" or "c <id>" the settings dialog (with that parent window);
// nothing at all, the settings dialog without a parent; "a" the password
// change, which has no meaning here (the session's password is changed
// elsewhere), so the run ends at once with success; any other letter, or
// "p" without a window, is refused (exit code -1).
//
// xscreensaver form: "-root" runs full screen, or inside the window that
// $XSCREENSAVER_WINDOW names when it is set; "-window-id <id>" (decimal or
// 0x hexadecimal) draws into that window. Arguments after these may carry
// settings for the run (CommandLineSettings.h).

#include <optional>
#include <string>
#include <vector>

namespace langyu::frostfall {

enum class SaverMode { FullScreen, Preview, IntoWindow, Configure, ChangePassword, Refused };

struct SaverCommand {
  SaverMode mode = SaverMode::Configure;
  unsigned long window = 0;  // Preview and IntoWindow: the host; Configure: the parent (0: none)
  bool operator==(const SaverCommand&) const = default;
};

// `arguments` without the program name; `xscreensaverWindow` is the value of
// $XSCREENSAVER_WINDOW, if set.
SaverCommand parseCommandLine(const std::vector<std::string>& arguments,
                              const std::optional<std::string>& xscreensaverWindow);

}  // namespace langyu::frostfall
