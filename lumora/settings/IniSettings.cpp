/*
 * Reads and writes settings in an INI file, with overrides held in memory laid over the reads. The
 * typed reads all go through storedText, which asks the overrides before the file. Writes and
 * deletions go straight to the file and leave the overrides alone, so an overridden key still
 * reads as its override afterwards. A failed write or deletion throws IniWriteError.
 */
#include "IniSettings.h"

#include <algorithm>
#include <string_view>

#include "files/FileAccess.h"
#include "ini/IntegerText.h"
#include "ini/ProfileFile.h"
#include "text/CaseFold.h"
#include "text/Trim.h"
#include "text/Numbers.h"

namespace {

// Handed to readProfileString as its capacity; overrides do not pass through it.
constexpr std::size_t kStringCapacity = 2048;

// n when `key` (blanks around it as the file may have them) is `prefix`
// followed by n in decimal as it is written: no sign, no leading zero.
std::optional<int> numberAfter(std::string_view key, std::string_view prefix) {
  key = langyu::text::trim(key);
  // A key no longer than the prefix has no number, so digits below holds at least one character
  // and front() is valid.
  if (key.size() <= prefix.size() || !langyu::text::equalsIgnoreCaseCp936(key.substr(0, prefix.size()), prefix)) {
    return std::nullopt;
  }
  const std::string_view digits = key.substr(prefix.size());
  // "0" and "10" pass, "07" does not, so each number has just one accepted spelling.
  const bool written = std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                       (digits.size() == 1 || digits.front() != '0');
  return written ? langyu::text::wholeNumber(digits) : std::nullopt;
}

}  // namespace

void IniOverrides::set(const QString& section, const QString& key, QString value) {
  // Lower-casing both parts, as find does, makes lookups ignore case; a second set for the same
  // place replaces the first.
  values_[{section.toLower(), key.toLower()}] = std::move(value);
}

std::optional<QString> IniOverrides::find(const QString& section, const QString& key) const {
  const auto found = values_.find({section.toLower(), key.toLower()});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

// Gives lower-cased key names without their sections, so a name set in two sections comes twice.
std::vector<QString> IniOverrides::keys() const {
  std::vector<QString> keys;
  for (const auto& [place, value] : values_) keys.push_back(place.second);
  return keys;
}

IniWriteError::IniWriteError(const QString& path, langyu::Failure why)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()), why_(std::move(why)) {}

std::optional<std::string> IniSettings::storedText(const QString& section, const QString& key) const {
  if (const auto overridden = overrides_.find(section, key)) return overridden->toStdString();
  return langyu::ini::readProfileString(path_.toStdString(), section.toStdString(), key.toStdString(),
                                        kStringCapacity);
}

QString IniSettings::readString(const QString& section, const QString& key, const QString& fallback) const {
  const auto value = storedText(section, key);
  return value ? QString::fromStdString(*value) : fallback;
}

int IniSettings::readInteger(const QString& section, const QString& key, int fallback) const {
  const auto value = storedText(section, key);
  if (!value) return fallback;
  // Text that does not parse as an integer counts like a missing key.
  return langyu::ini::parseWholeInt(*value).value_or(fallback);
}

bool IniSettings::readBool(const QString& section, const QString& key, bool fallback) const {
  // The fallback travels as 1 or 0, so it also serves for unreadable text; any number but 0 is
  // true.
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniSettings::writeString(const QString& section, const QString& key, const QString& value) {
  const langyu::Outcome<void> written = langyu::ini::writeProfileString(path_.toStdString(), section.toStdString(),
                                                                        key.toStdString(), value.toStdString());
  if (!written) throw IniWriteError(path_, written.failure());
}

void IniSettings::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniSettings::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniSettings::deleteKey(const QString& section, const QString& key) {
  const langyu::Outcome<void> deleted =
      langyu::ini::deleteProfileKey(path_.toStdString(), section.toStdString(), key.toStdString());
  if (!deleted) throw IniWriteError(path_, deleted.failure());
}

std::vector<int> IniSettings::numberedKeysBelow(const QString& prefix, int limit) const {
  const std::string wanted = prefix.toStdString();
  std::vector<int> numbers;
  const auto take = [&](std::string_view key) {
    const std::optional<int> n = numberAfter(key, wanted);
    // The limit itself is left out: with a limit of 10, 9 is the highest number taken.
    if (n && *n < limit) numbers.push_back(*n);
  };
  // Lines as the file's engine splits them: at line feeds, a carriage return
  // before one dropped; the key is what comes before the first "=".
  const std::string bytes = langyu::files::readWholeFile(path_.toStdString()).value_or(std::string());
  for (std::size_t begin = 0; begin < bytes.size();) {
    // min turns "not found" into the end of the bytes, so a last line without a line feed is read
    // too.
    const std::size_t end = std::min(bytes.find('\n', begin), bytes.size());
    const std::string_view line(bytes.data() + begin, end - begin);
    // A carriage return at the line's end lies behind the "=" and cannot reach the key. Section
    // headers are not tracked, so keys count wherever they stand.
    if (const std::size_t equals = line.find('='); equals != std::string_view::npos) take(line.substr(0, equals));
    begin = end + 1;
  }
  // Keys that exist only as overrides count as well, even when the file could not be read.
  for (const QString& key : overrides_.keys()) take(key.toStdString());
  std::sort(numbers.begin(), numbers.end());
  // unique drops only neighbouring repeats, hence the sort first: 3, 1, 3 becomes 1, 3.
  numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  return numbers;
}
