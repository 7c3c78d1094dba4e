#pragma once
// The window state a started program's first window should take, as the
// launch table gives it. Every state is "with focus".
//
// X has no standard way to hand a window state to a program it starts. The
// launcher passes it in the environment variable LANGYU_WINDOW_STATE
// ("normal", "minimised" or "maximised"); the suite's own programs read it with
// initialWindowState() and show their first window accordingly. Other programs
// ignore it and open as they like.

#include <optional>
#include <string_view>

namespace langyu::platform {

enum class WindowState { Normal, Minimised, Maximised };

inline constexpr const char* kWindowStateVariable = "LANGYU_WINDOW_STATE";

std::string_view windowStateName(WindowState state);
std::optional<WindowState> windowStateFromName(std::string_view name);

// The state this process was started with, when a launcher of the suite
// started it.
std::optional<WindowState> initialWindowState();

}  // namespace langyu::platform
