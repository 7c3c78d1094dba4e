#include "shell/CommandLine.h"

#include <cctype>
#include <cstdint>

namespace langyu::frostfall {
namespace {

// A window id: decimal digits, or hexadecimal after "0x"; the whole text.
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
    int digit;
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

// Leading decimal digits of `text` from `pos` after blanks (and one ':').
std::optional<unsigned long> handleAfter(const std::string& text, std::size_t pos) {
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == ':')) ++pos;
  std::size_t end = pos;
  while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
  if (end == pos) return std::nullopt;
  return windowId(text.substr(pos, end - pos));
}

}  // namespace

SaverCommand parseCommandLine(const std::vector<std::string>& arguments,
                              const std::optional<std::string>& xscreensaverWindow) {
  if (!arguments.empty() && arguments[0] == "-root") {
    if (xscreensaverWindow) {
      if (const auto id = windowId(*xscreensaverWindow)) return {SaverMode::IntoWindow, *id};
    }
    return {SaverMode::FullScreen, 0};
  }
  if (!arguments.empty() && arguments[0] == "-window-id") {
    const auto id = arguments.size() > 1 ? windowId(arguments[1]) : std::nullopt;
    if (!id) return {SaverMode::Refused, 0};
    return {SaverMode::IntoWindow, *id};
  }

  std::string text;
  for (const std::string& argument : arguments) text += (text.empty() ? "" : " ") + argument;
  std::size_t pos = 0;
  while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t' || text[pos] == '-' || text[pos] == '/')) {
    ++pos;
  }
  if (pos == text.size()) return {SaverMode::Configure, 0};
  switch (std::tolower(static_cast<unsigned char>(text[pos]))) {
    case 's':
      return {SaverMode::FullScreen, 0};
    case 'p': {
      const auto id = handleAfter(text, pos + 1);
      if (!id) return {SaverMode::Refused, 0};
      return {SaverMode::Preview, *id};
    }
    case 'c':
      return {SaverMode::Configure, handleAfter(text, pos + 1).value_or(0)};
    case 'a':
      return {SaverMode::ChangePassword, 0};
    default:
      return {SaverMode::Refused, 0};
  }
}

}  // namespace langyu::frostfall
