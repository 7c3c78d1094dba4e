/*
 * Translates between window states and the words passed in the environment variable. Reading goes
 * through the same names as writing, so the two directions cannot drift apart.
 */
#include "platform/launch/WindowState.h"

#include <cstdlib>

namespace langyu::platform {

std::string_view windowStateName(WindowState state) {
  switch (state) {
    case WindowState::Minimised: return "minimised";
    case WindowState::Maximised: return "maximised";
    case WindowState::Normal: break;
  }
  return "normal";
}

// Matching is exact, including case; an unknown word gives nothing rather than Normal.
std::optional<WindowState> windowStateFromName(std::string_view name) {
  for (WindowState s : {WindowState::Normal, WindowState::Minimised, WindowState::Maximised}) {
    if (windowStateName(s) == name) return s;
  }
  return std::nullopt;
}

std::optional<WindowState> initialWindowState() {
  const char* value = std::getenv(kWindowStateVariable);
  if (!value) return std::nullopt;
  return windowStateFromName(value);
}

}  // namespace langyu::platform
