#pragma once
// The launch table: what the Windows command lines the suite starts mean on
// this system, and the web and mail addresses the programs open (its
// [addresses] section). Read from launch.ini in the program folder (format
// described in that file), with the built-in table for anything the file
// leaves out.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/launch/Launcher.h"

namespace langyu::platform {

enum class DesktopAction { LockSession, ScreenSaver, CdOpen, CdClose };

struct LaunchFolders {
  std::string program;  // stands for {program}
  std::string windows;  // stands for {windows}
};

// One way of carrying out a command line.
struct LaunchAlternative {
  enum class Kind { Run, Open, Do };
  Kind kind = Kind::Run;
  Argv argv;           // Run: words as written, placeholders not yet replaced
  std::string target;  // Open
  DesktopAction action = DesktopAction::LockSession;  // Do

  bool operator==(const LaunchAlternative&) const = default;
};

struct LaunchEntry {
  std::string commandLine;  // as written in the section header
  std::vector<LaunchAlternative> alternatives;
};

class LaunchTable {
 public:
  // Lines that could not be understood are skipped and described in `problems`.
  static LaunchTable parse(std::string_view text, std::vector<std::string>* problems = nullptr);

  // The built-in table.
  static LaunchTable builtIn();

  // The file's entries, then the built-in ones for command lines it lacks.
  // A missing file gives the built-in table.
  static LaunchTable load(const std::string& path, std::vector<std::string>* problems = nullptr);

  // The alternatives for a command line, placeholders replaced by the folders.
  std::optional<std::vector<LaunchAlternative>> resolve(std::string_view commandLine,
                                                        const LaunchFolders& folders) const;

  // The address named `name` in [addresses] (names ignore case); nothing when
  // the table has no such name or leaves it empty.
  std::optional<std::string> address(std::string_view name) const;

  const std::vector<LaunchEntry>& entries() const { return entries_; }
  // Every named address, set or empty, in the order of the file.
  const std::vector<std::pair<std::string, std::string>>& addresses() const { return addresses_; }

 private:
  bool hasAddressName(std::string_view name) const;
  const LaunchEntry* find(std::string_view commandLine, const LaunchFolders& folders) const;

  std::vector<LaunchEntry> entries_;
  std::vector<std::pair<std::string, std::string>> addresses_;
};

// Splits a launch.ini value into words (blanks separate, "quotes" group, \" and
// \\ inside quotes). Nothing when a quote is left open.
std::optional<Argv> splitWords(std::string_view text);

// Replaces {program} and {windows} in `text`.
std::string expandFolders(std::string_view text, const LaunchFolders& folders);

// The text of the built-in table (launch.ini as it ships).
std::string_view defaultLaunchTableText();

}  // namespace langyu::platform
