#pragma once
// The window list the scan sees on X11: the top-level client windows from
// the top (their frames included, as the user sees them), without hidden,
// minimised and dock windows and without the saver's own windows, each with
// its child windows; and at the bottom the desktop itself, exactly the size
// of the screen, as the desktop window is on Windows, so that
// the screen's edge is always frost surface whether or not a desktop program
// runs.

#include <vector>

#include "platform/x11/WindowList.h"
#include "sim/WindowScan.h"

namespace langyu::frostfall {

std::vector<ScanWindow> scanListFromScreen(const std::vector<platform::ScreenWindow>& topFirst, int desktopWidth,
                                           int desktopHeight, const std::vector<unsigned long>& ownWindows);

}  // namespace langyu::frostfall
