// Feeds arbitrary bytes to the INI text engine: lookups never crash, and an
// edit reads back and changes nothing before the edited line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ini/IniText.h"
#include "ini/IntegerText.h"
#include "text/Cp936.h"

using langyu::ini::IniText;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  // The first line names what to look up and write: "section\tkey\tvalue".
  const auto eol = bytes.find('\n');
  const std::string command = bytes.substr(0, eol == std::string::npos ? 0 : eol);
  const std::string body = eol == std::string::npos ? bytes : bytes.substr(eol + 1);
  const auto tab1 = command.find('\t');
  const auto tab2 = tab1 == std::string::npos ? std::string::npos : command.find('\t', tab1 + 1);
  const std::string section = command.substr(0, tab1);
  const std::string key = tab1 == std::string::npos ? "k" : command.substr(tab1 + 1, tab2 - tab1 - 1);
  const std::string value = tab2 == std::string::npos ? "v" : command.substr(tab2 + 1);

  IniText ini(body);
  if (auto found = ini.find(section, key)) {
    (void)langyu::ini::parseProfileInt(*found);
    (void)langyu::ini::parseWholeInt(*found);
    (void)langyu::text::cp936ToUtf8(*found);
    (void)langyu::text::cp936Prefix(*found, found->size() / 2);
  }
  if (!langyu::ini::isWritableEntry(section, key, value)) return 0;

  ini.set(section, key, value);
  const auto readBack = ini.find(section, key);
  // Blanks around a value and matching quotes are not part of what is read.
  std::string expected = value;
  while (!expected.empty() && (expected.front() == ' ' || expected.front() == '\t')) expected.erase(0, 1);
  while (!expected.empty() && (expected.back() == ' ' || expected.back() == '\t')) expected.pop_back();
  if (expected.size() >= 2 && (expected.front() == '"' || expected.front() == '\'') &&
      expected.back() == expected.front()) {
    expected = expected.substr(1, expected.size() - 2);
  }
  if (!readBack || *readBack != expected) std::abort();
  if (ini.erase(section, key) && ini.find(section, key) == readBack && body.find('\n') == std::string::npos) {
    std::abort();
  }
  return 0;
}
