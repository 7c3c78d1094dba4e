/*
 * Turns the arguments and the optional window text into a mode and a window id. The id is 0 unless
 * the text was read as one.
 */
#include "app/CommandLine.h"

#include "text/WindowIdText.h"

namespace langyu::lumora {

using text::windowIdFromText;

LumoraCommand parseCommandLine(const std::vector<std::string>& arguments,
                               const std::optional<std::string>& xscreensaverWindow) {
  if (arguments.empty()) return {LumoraMode::Settings, 0};
  const std::string& first = arguments[0];
  if (first == "-root") {
    if (xscreensaverWindow) {
      if (const auto id = windowIdFromText(*xscreensaverWindow)) return {LumoraMode::ShowInWindow, *id};
    }
    // An unreadable window id falls back to the plain show, whereas a bad one after "-window-id"
    // runs nothing.
    return {LumoraMode::Show, 0};
  }
  if (first == "-window-id") {
    const auto id = arguments.size() > 1 ? windowIdFromText(arguments[1]) : std::nullopt;
    if (!id) return {LumoraMode::Nothing, 0};
    return {LumoraMode::ShowInWindow, *id};
  }
  if (first.size() >= 2 && first[0] == '/') {
    // The cast matters because toupper is undefined for negative char values, which non-ASCII
    // bytes can be.
    switch (std::toupper(static_cast<unsigned char>(first[1]))) {
      case 'S':
        return {LumoraMode::Show, 0};
      case 'C':
        return {LumoraMode::Settings, 0};
      default:
        break;
    }
  }
  return {LumoraMode::Nothing, 0};
}

}  // namespace langyu::lumora
