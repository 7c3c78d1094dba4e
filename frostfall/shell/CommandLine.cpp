/*
 * Turns the argument list into one SaverCommand by trying "-root", then "-window-id", then the
 * letter form. The first two must equal the first argument exactly and are tested first, because
 * the letter form would strip the dash and refuse the "r" or "w". Window ids go through
 * windowIdFromText, and a preview or "-window-id" without a readable id is refused.
 */
#include "shell/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "text/WindowIdText.h"

namespace langyu::frostfall {
namespace {

using text::windowIdFromText;

// The window id in the decimal digits that `text` holds from `pos` on, after
// blanks and ':'; anything after the digits is ignored.
std::optional<unsigned long> handleAfter(std::string_view text, std::size_t pos) {
  // With nothing but blanks left the search gives npos, which min() turns into an empty rest
  // instead of an out-of-range substr().
  const std::string_view rest = text.substr(std::min(text.find_first_not_of(" \t:", pos), text.size()));
  return windowIdFromText(std::string(rest.substr(0, rest.find_first_not_of("0123456789"))));
}

}  // namespace

SaverCommand parseCommandLine(const std::vector<std::string>& arguments,
                              const std::optional<std::string>& xscreensaverWindow) {
  if (!arguments.empty() && arguments[0] == "-root") {
    if (xscreensaverWindow) {
      // An id that cannot be read falls through to full screen.
      if (const auto id = windowIdFromText(*xscreensaverWindow)) return {SaverMode::IntoWindow, *id};
    }
    return {SaverMode::FullScreen, 0};
  }
  if (!arguments.empty() && arguments[0] == "-window-id") {
    const auto id = arguments.size() > 1 ? windowIdFromText(arguments[1]) : std::nullopt;
    if (!id) return {SaverMode::Refused, 0};
    return {SaverMode::IntoWindow, *id};
  }

  std::string text;
  // Joined with blanks so that "/p 123" reads alike as one argument or two.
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
