#pragma once
// The screen saver's settings file (scr.ini): typed reads with the caller's
// default and writes that reach the file at once. A refused write throws
// IniWriteError, which stops the handler that was writing; keys written
// before it stay written.

#include <QString>

#include <stdexcept>

class IniWriteError : public std::runtime_error {
 public:
  // The message is "Unable to write to <path>".
  explicit IniWriteError(const QString& path);
};

class IniSettings {
 public:
  explicit IniSettings(QString path) : path_(std::move(path)) {}

  const QString& path() const { return path_; }

  // Up to 2047 bytes of text; `fallback` when the key or file is missing.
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

 private:
  QString path_;
};
