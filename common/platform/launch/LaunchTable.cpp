/*
 * Reads a table that maps command lines to lists of alternatives, plus a set of named addresses,
 * and answers lookups in it. load() parses a file and then fills the gaps from the built-in table,
 * so what the file says wins. Folder placeholders stay in the stored entries and are replaced at
 * lookup, which lets one table serve different folders. Command lines and address names are
 * matched through comparable().
 */
#include "platform/launch/LaunchTable.h"

#include "files/FileAccess.h"
#include "text/Trim.h"

namespace langyu::platform {
namespace {

// Lines of the table lose spaces, tabs and line ends at either end.
std::string_view trim(std::string_view s) { return text::trim(s, text::kLineBlanks); }

// The comparison form of a command line: trimmed, one kind of slash, ASCII
// letters in lower case (Windows command lines ignore case).
std::string comparable(std::string_view commandLine) {
  // "C:\Win\Calc.EXE" and "c:/win/calc.exe" both become the latter. Bytes outside ASCII stay as
  // they are.
  std::string out(trim(commandLine));
  for (char& c : out) {
    if (c == '\\') c = '/';
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// The section that names addresses instead of a command line.
constexpr std::string_view kAddressesSection = "addresses";

std::optional<DesktopAction> actionFromName(std::string_view name) {
  if (name == "lock-session") return DesktopAction::LockSession;
  if (name == "screensaver") return DesktopAction::ScreenSaver;
  if (name == "cd-open") return DesktopAction::CdOpen;
  if (name == "cd-close") return DesktopAction::CdClose;
  return std::nullopt;
}

}  // namespace

// Splits at spaces and tabs outside double quotes; gives nothing when a quote is left open, and an
// empty list for blank text.
std::optional<Argv> splitWords(std::string_view text) {
  Argv words;
  std::string word;
  bool inWord = false;
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (quoted) {
      // Inside quotes a backslash escapes only a quote or another backslash, so "C:\dir" keeps its
      // own. A single one right before the closing quote escapes that quote.
      if (c == '\\' && i + 1 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) {
        word += text[++i];
      } else if (c == '"') {
        quoted = false;
      } else {
        word += c;
      }
    } else if (c == ' ' || c == '\t') {
      if (inWord) words.push_back(std::move(word));
      word.clear();
      inWord = false;
    } else if (c == '"') {
      // The word counts as begun even if the quotes are empty, so "" yields an empty argument.
      // Quotes also join their neighbours: a"b c"d is the one word ab cd.
      quoted = inWord = true;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (quoted) return std::nullopt;
  if (inWord) words.push_back(std::move(word));
  return words;
}

std::string expandFolders(std::string_view text, const LaunchFolders& folders) {
  // One pass, so a folder name that happens to hold a placeholder stays as it is.
  static constexpr std::string_view kProgram = "{program}", kWindows = "{windows}";
  std::string out;
  // Placeholders match in exact case; other text, including an unknown name in braces, is copied
  // byte by byte.
  while (!text.empty()) {
    if (text.starts_with(kProgram)) {
      out += folders.program;
      text.remove_prefix(kProgram.size());
    } else if (text.starts_with(kWindows)) {
      out += folders.windows;
      text.remove_prefix(kWindows.size());
    } else {
      out += text.front();
      text.remove_prefix(1);
    }
  }
  return out;
}

// A bad line is reported and dropped, and parsing goes on. `current` is the section that receives
// alternatives; `skipping` silently passes over the lines of a refused section.
LaunchTable LaunchTable::parse(std::string_view text, std::vector<std::string>* problems) {
  LaunchTable table;
  LaunchEntry* current = nullptr;
  bool skipping = false;      // inside a repeated section
  bool inAddresses = false;   // inside [addresses]
  bool seenAddresses = false;
  int lineNumber = 0;
  const auto complain = [&](const std::string& what) {
    if (problems) problems->push_back("line " + std::to_string(lineNumber) + ": " + what);
  };

  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = trim(text.substr(0, end));
    // A last line without a line end uses up the rest, which ends the loop.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;

    if (line.front() == '[') {
      if (line.back() != ']') {
        complain("section header without ']'");
        current = nullptr;
        // Lines below a broken header must not end up in the section before it.
        skipping = true;
        continue;
      }
      const std::string name(trim(line.substr(1, line.size() - 2)));
      skipping = false;
      inAddresses = comparable(name) == kAddressesSection;
      if (inAddresses) {
        current = nullptr;
        skipping = seenAddresses;
        if (skipping) complain("repeated section [" + name + "] ignored");
        seenAddresses = true;
        continue;
      }
      // Names are compared with placeholders unexpanded, so {program}/x and the same path written
      // out are two sections; find() then takes the earlier one.
      for (const LaunchEntry& e : table.entries_) {
        if (comparable(e.commandLine) == comparable(name)) skipping = true;
      }
      if (skipping) {
        complain("repeated section [" + name + "] ignored");
        current = nullptr;
        continue;
      }
      table.entries_.push_back({name, {}});
      // push_back may move the entries, so the pointer is taken afresh after it.
      current = &table.entries_.back();
      continue;
    }

    if (skipping) continue;
    const std::size_t equals = line.find('=');
    if (inAddresses) {
      // A missing '=' and an empty name both end as "", so the substr below is reached only with a
      // real position.
      const std::string name = equals == std::string_view::npos ? "" : comparable(line.substr(0, equals));
      if (name.empty()) {
        complain("expected name = address");
      } else if (table.hasAddressName(name)) {
        complain("repeated address '" + name + "' ignored");
      } else {
        table.addresses_.emplace_back(name, std::string(trim(line.substr(equals + 1))));
      }
      continue;
    }
    if (!current) {
      complain("line outside a section");
      continue;
    }
    if (equals == std::string_view::npos) {
      complain("expected run =, open = or do =");
      continue;
    }
    const std::string_view key = trim(line.substr(0, equals));
    const std::string_view value = trim(line.substr(equals + 1));
    LaunchAlternative alternative;
    if (key == "run") {
      std::optional<Argv> words = splitWords(value);
      if (!words || words->empty()) {
        // No list means an open quote, an empty list means nothing followed the '='.
        complain(words ? "run = without a program" : "unclosed quote");
        continue;
      }
      alternative.kind = LaunchAlternative::Kind::Run;
      alternative.argv = std::move(*words);
    } else if (key == "open") {
      if (value.empty()) {
        complain("open = without a target");
        continue;
      }
      alternative.kind = LaunchAlternative::Kind::Open;
      alternative.target = std::string(value);
    } else if (key == "do") {
      const std::optional<DesktopAction> action = actionFromName(value);
      if (!action) {
        complain("unknown action '" + std::string(value) + "'");
        continue;
      }
      alternative.kind = LaunchAlternative::Kind::Do;
      alternative.action = *action;
    } else {
      complain("unknown key '" + std::string(key) + "'");
      continue;
    }
    // File order is kept in the list.
    current->alternatives.push_back(std::move(alternative));
  }
  return table;
}

LaunchTable LaunchTable::builtIn() { return parse(defaultLaunchTableText()); }

LaunchTable LaunchTable::load(const std::string& path, std::vector<std::string>* problems) {
  LaunchTable table;
  // A file that is no regular file or is over 16 MB is refused (and named on
  // standard error): the built-in table stands in for it, as for a missing one.
  if (const Outcome<std::string> text = files::readSettingsFile(path)) {
    table = parse(text.value(), problems);
  } else if (problems && text.failure().kind<files::ReadRefusal>() != files::ReadRefusal::Missing) {
    // A missing file is normal and passes without a word; other failures are reported.
    problems->push_back(text.failure().reason());
  }
  // Whole sections are compared, not their lines: a section in the file hides the built-in one
  // with all its alternatives, even when it has none itself. The temporary table lives until the
  // loop ends, so its entries can be moved out.
  for (LaunchEntry& fallback : builtIn().entries_) {
    bool present = false;
    for (const LaunchEntry& e : table.entries_) present = present || comparable(e.commandLine) == comparable(fallback.commandLine);
    if (!present) table.entries_.push_back(std::move(fallback));
  }
  for (auto& [name, value] : builtIn().addresses_) {
    // An address left empty in the file counts as present, which switches the built-in one off:
    // address() then gives nothing.
    if (!table.hasAddressName(name)) table.addresses_.emplace_back(name, value);
  }
  return table;
}

bool LaunchTable::hasAddressName(std::string_view name) const {
  const std::string wanted = comparable(name);
  for (const auto& entry : addresses_) {
    if (entry.first == wanted) return true;
  }
  return false;
}

std::optional<std::string> LaunchTable::address(std::string_view name) const {
  const std::string wanted = comparable(name);
  for (const auto& [entryName, value] : addresses_) {
    if (entryName == wanted) return value.empty() ? std::nullopt : std::optional<std::string>(value);
  }
  return std::nullopt;
}

const LaunchEntry* LaunchTable::find(std::string_view commandLine, const LaunchFolders& folders) const {
  const std::string wanted = comparable(commandLine);
  for (const LaunchEntry& e : entries_) {
    // Expanding before comparable() normalises capitals and backslashes in the folder names too.
    // The pointer returned refers into entries_ and holds only while the table is unchanged.
    if (comparable(expandFolders(e.commandLine, folders)) == wanted) return &e;
  }
  return nullptr;
}

// Nothing means that no section matches; an empty list means that the section has no usable line.
std::optional<std::vector<LaunchAlternative>> LaunchTable::resolve(std::string_view commandLine,
                                                                   const LaunchFolders& folders) const {
  const LaunchEntry* entry = find(commandLine, folders);
  if (!entry) return std::nullopt;
  std::vector<LaunchAlternative> out = entry->alternatives;
  for (LaunchAlternative& a : out) {
    // The words were split at parsing, so a folder with spaces stays inside one argument: with
    // /opt/my suite, {program}/clock is still a single word. Only the copy is changed.
    for (std::string& word : a.argv) word = expandFolders(word, folders);
    a.target = expandFolders(a.target, folders);
  }
  return out;
}

}  // namespace langyu::platform
