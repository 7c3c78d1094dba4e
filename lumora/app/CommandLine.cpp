#include "app/CommandLine.h"

#include <cctype>
#include <cstdint>

namespace langyu::lumora {
namespace {

// A window id, the whole text: decimal digits, or hexadecimal after "0x".
std::optional<unsigned long> windowId(const std::string& text) {
  int base = 10;
  std::size_t pos = 0;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    pos = 2;
  }
  if (pos >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; pos < text.size(); ++pos) {
    const unsigned char c = static_cast<unsigned char>(text[pos]);
    int digit = 0;
    if (std::isdigit(c)) {
      digit = c - '0';
    } else if (base == 16 && std::isxdigit(c)) {
      digit = std::tolower(c) - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<unsigned long>(value);
}

}  // namespace

LumoraCommand parseCommandLine(const std::vector<std::string>& arguments,
                               const std::optional<std::string>& xscreensaverWindow) {
  if (arguments.empty()) return {LumoraMode::Settings, 0};
  const std::string& first = arguments[0];
  if (first == "-root") {
    if (xscreensaverWindow) {
      if (const auto id = windowId(*xscreensaverWindow)) return {LumoraMode::ShowInWindow, *id};
    }
    return {LumoraMode::Show, 0};
  }
  if (first == "-window-id") {
    const auto id = arguments.size() > 1 ? windowId(arguments[1]) : std::nullopt;
    if (!id) return {LumoraMode::Nothing, 0};
    return {LumoraMode::ShowInWindow, *id};
  }
  if (first.size() >= 2 && first[0] == '/') {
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
