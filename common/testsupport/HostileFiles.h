#pragma once
// The shapes a settings path can take that no settings file has, for the
// readers' table tests: what a user, a broken copy or an attacker may leave
// where a program expects its settings.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "testsupport/TempDir.h"

namespace langyu::testing {

struct HostileShape {
  enum class Read {
    Refused,    // never read, so never written over
    AsMissing,  // nothing there yet: a write creates it
    AsJunk,     // a regular file whose bytes are read, and kept, as they are
  };
  const char* name;
  Read read;
  std::function<void(const std::string& path, const std::string& sample)> make;
};

namespace hostile {

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// `sample` as Windows' "Unicode" export writes it: UTF-16LE with a byte-order mark.
inline std::string utf16(const std::string& sample) {
  std::string wide = "\xFF\xFE";
  for (const char c : sample) wide += std::string{c, '\0'};
  return wide;
}

// Each line of `sample` with a NUL byte in its middle, and NULs between lines.
inline std::string withNulBytes(const std::string& sample) {
  std::string out(1, '\0');
  std::size_t start = 0;
  for (std::size_t end; (end = sample.find("\r\n", start)) != std::string::npos; start = end + 2) {
    std::string line = sample.substr(start, end - start);
    line.insert(line.size() / 2, 1, '\0');
    out += line + "\r\n" + std::string(2, '\0');
  }
  return out;
}

// The lines of `sample` ended in turn by LF, CR, CR CR LF and LF CR.
inline std::string withMixedLineEnds(const std::string& sample) {
  const char* ends[] = {"\n", "\r", "\r\r\n", "\n\r"};
  std::string out;
  std::size_t start = 0;
  for (std::size_t end, i = 0; (end = sample.find("\r\n", start)) != std::string::npos; start = end + 2, ++i) {
    out += sample.substr(start, end - start) + ends[i % 4];
  }
  return out;
}

inline std::string binaryJunk() {
  std::mt19937 random(1234);
  std::string bytes(4096, '\0');
  for (char& c : bytes) c = static_cast<char>(random());
  return bytes;
}

}  // namespace hostile

// Every shape; `sample` is a valid file of the reader's format (CRLF line
// ends) that the readable shapes are made from.
inline std::vector<HostileShape> hostileShapes() {
  using namespace hostile;
  using Read = HostileShape::Read;
  return {
      {"fifo", Read::Refused, [](const std::string& p, const std::string&) { ::mkfifo(p.c_str(), 0644); }},
      {"link to /dev/zero", Read::Refused,
       [](const std::string& p, const std::string&) { std::filesystem::create_symlink("/dev/zero", p); }},
      {"link to /dev/urandom", Read::Refused,
       [](const std::string& p, const std::string&) { std::filesystem::create_symlink("/dev/urandom", p); }},
      {"folder", Read::Refused, [](const std::string& p, const std::string&) { std::filesystem::create_directory(p); }},
      {"17 MB file", Read::Refused,
       [](const std::string& p, const std::string& sample) {
         writeBytes(p, sample);
         (void)::truncate(p.c_str(), 17 * 1024 * 1024);  // sparse
       }},
      {"dangling link", Read::AsMissing,
       [](const std::string& p, const std::string&) { std::filesystem::create_symlink(p + ".target", p); }},
      {"UTF-16 export", Read::AsJunk, [](const std::string& p, const std::string& s) { writeBytes(p, utf16(s)); }},
      {"NUL bytes", Read::AsJunk, [](const std::string& p, const std::string& s) { writeBytes(p, withNulBytes(s)); }},
      {"CR/LF mixes", Read::AsJunk, [](const std::string& p, const std::string& s) { writeBytes(p, withMixedLineEnds(s)); }},
      {"binary junk", Read::AsJunk, [](const std::string& p, const std::string&) { writeBytes(p, binaryJunk()); }},
  };
}

// What is at `path`, to tell that nothing changed it: its type, a link's
// target and whether that exists, a file's size and bytes (its time of change
// for a large one).
inline std::string snapshot(const std::string& path) {
  namespace fs = std::filesystem;
  const fs::file_status status = fs::symlink_status(path);
  std::string shot = std::to_string(static_cast<int>(status.type()));
  if (fs::is_symlink(status)) {
    return shot + " -> " + fs::read_symlink(path).string() + (fs::exists(path) ? "" : " (dangling)");
  }
  if (!fs::is_regular_file(status)) return shot;
  struct stat st {};
  ::stat(path.c_str(), &st);
  shot += " " + std::to_string(st.st_size) + " bytes";
  if (st.st_size > 1024 * 1024) {
    return shot + " changed at " + std::to_string(st.st_mtim.tv_sec) + "." + std::to_string(st.st_mtim.tv_nsec);
  }
  return shot + ": " + TempDir::read(path);
}

}  // namespace langyu::testing
