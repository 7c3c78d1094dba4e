/*
 * Composes the text of a desktop entry. A program path is escaped in two layers, first quoted for
 * the Exec= line and then escaped as a string value, and the order matters because a reader undoes
 * them in reverse.
 */
#include "platform/launch/DesktopEntry.h"

#include "files/UserFolders.h"

namespace langyu::platform {

// The first pass refuses control characters and decides on quotes, the second copies. /opt/a$b is
// quoted as "/opt/a\$b" and returned as "/opt/a\\$b". An empty argument becomes a pair of quotes.
std::optional<std::string> execArgument(std::string_view argument) {
  static constexpr std::string_view kReserved = " \t\n\"'\\><~|&;$*?#()`";
  bool needsQuotes = argument.empty();
  for (unsigned char c : argument) {
    if (c < 0x20 || c == 0x7f) return std::nullopt;
    if (kReserved.find(static_cast<char>(c)) != std::string_view::npos) needsQuotes = true;
  }
  std::string quoted;
  if (needsQuotes) quoted += '"';
  for (char c : argument) {
    if (needsQuotes && (c == '"' || c == '`' || c == '$' || c == '\\')) quoted += '\\';
    quoted += c;
    // A single % would start a field code; a%b becomes a%%b, without quotes.
    if (c == '%') quoted += '%';
  }
  if (needsQuotes) quoted += '"';
  return desktopString(quoted);
}

std::string desktopString(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::optional<std::string> autostartEntry(std::string_view displayName, std::string_view executable) {
  const std::optional<std::string> exec = execArgument(executable);
  if (!exec) return std::nullopt;
  std::string entry = "[Desktop Entry]\n";
  entry += "Type=Application\n";
  entry += "Name=" + desktopString(displayName) + "\n";
  entry += "Exec=" + *exec + "\n";
  entry += "Terminal=false\n";
  entry += "X-GNOME-Autostart-enabled=true\n";
  return entry;
}

std::string autostartFolder() {
  return files::userConfigFolder() + "/autostart";
}

}  // namespace langyu::platform
