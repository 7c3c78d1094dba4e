#pragma once
// The screen saver's settings file (scr.ini): typed reads with the caller's
// default and writes that reach the file at once. A refused write throws
// IniWriteError, which stops the handler that was writing; keys written
// before it stay written. The keys themselves are described in ScrIni.h.
//
// Overrides stand in for the file's values for one run (the show's
// command-line options): a read finds them first, in the text form the file
// would hold, so they are read exactly as a stored value; nothing writes them.

#include <QString>

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "outcome/Outcome.h"

class IniWriteError : public std::runtime_error {
 public:
  // The message, shown to the user, is "Unable to write to <path>"; the
  // failure says why the file refused the write.
  IniWriteError(const QString& path, langyu::Failure why);

  const std::string& reason() const { return why_.reason(); }

 private:
  langyu::Failure why_;
};

class IniOverrides {
 public:
  // Section and key names compare without regard to case, as in the file.
  void set(const QString& section, const QString& key, QString value);
  std::optional<QString> find(const QString& section, const QString& key) const;
  // Every overridden key, lower-cased, whatever its section.
  std::vector<QString> keys() const;
  bool empty() const { return values_.empty(); }
  bool operator==(const IniOverrides&) const = default;

 private:
  std::map<std::pair<QString, QString>, QString> values_;  // by lower-cased section and key
};

class IniSettings {
 public:
  explicit IniSettings(QString path, IniOverrides overrides = {})
      : path_(std::move(path)), overrides_(std::move(overrides)) {}

  const QString& path() const { return path_; }

  // Up to 2047 bytes of the file's text (an override whole); `fallback` when
  // the key is missing from both.
  QString readString(const QString& section, const QString& key, const QString& fallback) const;
  // Decimal, or hexadecimal after "0x"; any other text reads as `fallback`.
  int readInteger(const QString& section, const QString& key, int fallback) const;
  // An integer; non-zero is true.
  bool readBool(const QString& section, const QString& key, bool fallback) const;

  void writeString(const QString& section, const QString& key, const QString& value);
  void writeInteger(const QString& section, const QString& key, int value);
  void writeBool(const QString& section, const QString& key, bool value);

  // Removes the key; a missing key is fine. Throws like a write when refused.
  void deleteKey(const QString& section, const QString& key);

  // The numbers n below `limit`, in increasing order, for which `prefix` + n
  // (n in decimal, as written) is a key of some section of the file or of the
  // overrides, found in one read of the file. A read of the key still
  // decides; this spares a walk along a numbered list ("song0", "song1" …)
  // the reads of keys that are not there, however long the list claims to be.
  std::vector<int> numberedKeysBelow(const QString& prefix, int limit) const;

 private:
  std::optional<std::string> storedText(const QString& section, const QString& key) const;

  QString path_;
  IniOverrides overrides_;
};
