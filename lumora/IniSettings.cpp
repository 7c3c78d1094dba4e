#include "IniSettings.h"

#include "ini/IntegerText.h"
#include "ini/ProfileFile.h"

namespace {

constexpr std::size_t kStringCapacity = 2048;

}  // namespace

IniWriteError::IniWriteError(const QString& path)
    : std::runtime_error(QStringLiteral("Unable to write to %1").arg(path).toStdString()) {}

QString IniSettings::readString(const QString& section, const QString& key, const QString& fallback) const {
  const auto value = langyu::ini::readProfileString(path_.toStdString(), section.toStdString(), key.toStdString(),
                                                    kStringCapacity);
  return value ? QString::fromStdString(*value) : fallback;
}

int IniSettings::readInteger(const QString& section, const QString& key, int fallback) const {
  const auto value = langyu::ini::readProfileString(path_.toStdString(), section.toStdString(), key.toStdString(),
                                                    kStringCapacity);
  if (!value) return fallback;
  return langyu::ini::parseWholeInt(*value).value_or(fallback);
}

bool IniSettings::readBool(const QString& section, const QString& key, bool fallback) const {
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
