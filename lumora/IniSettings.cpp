/*
 * Typed access to an INI file, with overrides held in memory laid over it. Every read passes
 * through storedText, which asks the overrides first and the file second; the readers then convert
 * the text or return the caller's fallback. Writes and deletions go straight to the file and leave
 * the overrides alone, so an overridden key still reads as its override afterwards.
 */
#include "IniSettings.h"

#include "ini/IntegerText.h"
#include "ini/ProfileFile.h"

namespace {

// Limits text read from the file only; an override comes back at full length.
constexpr std::size_t kStringCapacity = 2048;

}  // namespace

void IniOverrides::set(const QString& section, const QString& key, QString value) {
  // Lower-casing here and in find makes lookups ignore case: a value set under "SYS" is found
  // under "sys". Setting the same key again replaces the earlier value.
  values_[{section.toLower(), key.toLower()}] = std::move(value);
}

std::optional<QString> IniOverrides::find(const QString& section, const QString& key) const {
  const auto found = values_.find({section.toLower(), key.toLower()});
  if (found == values_.end()) return std::nullopt;
  return found->second;
}

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()) {}

std::optional<std::string> IniSettings::storedText(const QString& section, const QString& key) const {
  // An override with empty text still counts as found and hides the file's value.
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
  // An override that is no number gives the fallback; the file's value is not tried instead.
  return langyu::ini::parseWholeInt(*value).value_or(fallback);
}

bool IniSettings::readBool(const QString& section, const QString& key, bool fallback) const {
  // Text such as "yes" is no integer, so it reads as the fallback, not as true.
  return readInteger(section, key, fallback ? 1 : 0) != 0;
}

void IniSettings::writeString(const QString& section, const QString& key, const QString& value) {
  if (!langyu::ini::writeProfileString(path_.toStdString(), section.toStdString(), key.toStdString(),
                                       value.toStdString())) {
    throw IniWriteError(path_);
  }
}

void IniSettings::writeInteger(const QString& section, const QString& key, int value) {
  writeString(section, key, QString::number(value));
}

void IniSettings::writeBool(const QString& section, const QString& key, bool value) {
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniSettings::deleteKey(const QString& section, const QString& key) {
  if (!langyu::ini::deleteProfileKey(path_.toStdString(), section.toStdString(), key.toStdString())) {
    throw IniWriteError(path_);
  }
}
