/*
 * Builds one text line per request and appends it to a log file, or to standard error when no path
 * is set. append() stamps the line from the clock it was given and opens the file anew for each
 * line, so nothing stays open between calls. It escapes nothing itself: details that may hold line
 * breaks have to pass through singleLine() or joinArguments() first, or one request would spread
 * over several lines.
 */
#include "platform/RequestLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/TimeSource.h"

namespace langyu::platform {
namespace {

// One write() per line: with O_APPEND the kernel places it whole at the end.
bool writeWhole(int fd, const std::string& line) {
  ssize_t written;
  do {
    written = ::write(fd, line.data(), line.size());
  } while (written < 0 && errno == EINTR);
  // A short write counts as a failure and is not continued, because another process's line could
  // land before the remainder.
  return written == static_cast<ssize_t>(line.size());
}

}  // namespace

RequestLog::RequestLog(std::string path) : RequestLog(std::move(path), processTime()) {}

RequestLog::RequestLog(std::string path, const TimeSource& time) : path_(std::move(path)), time_(&time) {}

bool RequestLog::append(std::string_view word, std::string_view details) const {
  std::string line = formatLocalTime(time_->now()).toStdString();
  line += ' ';
  line += word;
  if (!details.empty()) {
    line += ' ';
    line += details;
  }
  line += '\n';

  if (path_.empty()) return writeWhole(STDERR_FILENO, line);

  const std::filesystem::path folder = std::filesystem::path(path_).parent_path();
  if (!folder.empty()) {
    std::error_code ignored;
    // The error is dropped here because open() below then fails and reports it.
    std::filesystem::create_directories(folder, ignored);
  }
  const int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool written = writeWhole(fd, line);
  ::close(fd);
  return written;
}

std::string singleLine(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  return out;
}

std::string quoteArgument(std::string_view argument) {
  // An empty argument must be quoted, or it would vanish from the line: it becomes "" while a b
  // becomes "a b".
  bool bare = !argument.empty();
  for (unsigned char c : argument) {
    if (c <= ' ' || c == '"' || c == '\\' || c == 0x7f) bare = false;
  }
  if (bare) return std::string(argument);
  std::string out = "\"";
  for (char c : argument) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default: out += c;
    }
  }
  out += '"';
  return out;
}

std::string joinArguments(const std::vector<std::string>& argv) {
  std::string out;
  for (const std::string& a : argv) {
    // Testing `out` is enough even after an empty first argument, since quoteArgument() never
    // returns an empty string.
    if (!out.empty()) out += ' ';
    out += quoteArgument(a);
  }
  return out;
}

}  // namespace langyu::platform
