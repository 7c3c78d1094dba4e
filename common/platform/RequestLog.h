#pragma once
// The request logs of the test switches (session, launch, audio). One line per
// request: local time "YYYY-MM-DD HH:MM:SS" from the process clock, a blank,
// one word naming the request, and for most requests a blank and the details:
//
//   session log  logoff-force | shutdown | poweroff | reboot | privilege granted|denied
//   launch log   launch <normal|minimised|maximised> <argument vector>   or   open <file or address>
//   audio log    play <path> | stop | speak <0|1> <text>
//
// Each line is appended with a single write() on a descriptor opened with
// O_APPEND, so several processes can log into one file without tearing lines.
// Details that are free text (a path, an address, spoken text) are written as
// they are, except that CR, LF and TAB become \r, \n and \t. Argument vectors are
// written with quoteArgument().

#include <string>
#include <string_view>
#include <vector>

namespace langyu::platform {

class TimeSource;

class RequestLog {
 public:
  // An empty `path` writes the lines to standard error. `time` must outlive
  // the log (the process clock does).
  explicit RequestLog(std::string path);
  RequestLog(std::string path, const TimeSource& time);

  // Appends "<time> <word>" or "<time> <word> <details>"; creates the file and
  // its folder when missing. False when the line could not be written.
  bool append(std::string_view word, std::string_view details = {}) const;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const TimeSource* time_;
};

// One free-text detail on one line: CR, LF and TAB escaped as \r, \n, \t.
std::string singleLine(std::string_view text);

// An argument as it stands in a logged argument vector: bare when it is not
// empty and holds no blank, quote, backslash or control character; otherwise
// in double quotes with \" \\ \n \r \t escapes.
std::string quoteArgument(std::string_view argument);

// The arguments quoted and joined by single blanks.
std::string joinArguments(const std::vector<std::string>& argv);

}  // namespace langyu::platform
