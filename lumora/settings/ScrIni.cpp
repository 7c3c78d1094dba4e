/*
 * Reads and writes scr.ini's values through their descriptions: the overload for an entry's type
 * picks the matching IniSettings call and passes the default along. The show and the settings
 * windows take the same path and differ only in which default they pass. No range is applied here:
 * a stored speed of 250 comes back as 250, and keeping it within limits is left to the caller.
 */
#include "ScrIni.h"

#include <QDir>

#include "IniSettings.h"
#include "platform/Paths.h"

namespace langyu::lumora::scrini {
namespace {

// The size goes along because a string_view need not end in a zero byte.
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

bool read(const IniSettings& settings, const Key& key, bool fallback) {
  return settings.readBool(key.sectionText(), key.nameText(), fallback);
}

int read(const IniSettings& settings, const Key& key, int fallback) {
  return settings.readInteger(key.sectionText(), key.nameText(), fallback);
}

QString read(const IniSettings& settings, const Key& key, std::string_view fallback) {
  return settings.readString(key.sectionText(), key.nameText(), text(fallback));
}

}  // namespace

QString songKey(int n) { return kSongs.nameText() + QString::number(n); }

QString pathFor(const QString& programFolder) {
  return QDir(platform::dataFolder(programFolder)).filePath(QStringLiteral("scr.ini"));
}

bool showValue(const IniSettings& settings, const Switch& entry) { return read(settings, entry.key, entry.show); }
int showValue(const IniSettings& settings, const Number& entry) { return read(settings, entry.key, entry.show); }
QString showValue(const IniSettings& settings, const Text& entry) { return read(settings, entry.key, entry.show); }

bool dialogValue(const IniSettings& settings, const Switch& entry) {
  return read(settings, entry.key, entry.dialog.value());
}
int dialogValue(const IniSettings& settings, const Number& entry) {
  return read(settings, entry.key, entry.dialog.value());
}
// Needs an entry with a dialog default: for kPlay, which has none, value() would throw
// std::bad_optional_access.
QString dialogValue(const IniSettings& settings, const Text& entry) {
  return read(settings, entry.key, entry.dialog.value());
}

QString song(const IniSettings& settings, int n) {
  return settings.readString(kSongs.sectionText(), songKey(n), QString());
}

// Writing leaves the overrides as they are, so a later read still finds an overridden key's
// override before the value written here.
void write(IniSettings& settings, const Switch& entry, bool value) {
  settings.writeBool(entry.key.sectionText(), entry.key.nameText(), value);
}

void write(IniSettings& settings, const Number& entry, int value) {
  settings.writeInteger(entry.key.sectionText(), entry.key.nameText(), value);
}

void write(IniSettings& settings, const Text& entry, const QString& value) {
  settings.writeString(entry.key.sectionText(), entry.key.nameText(), value);
}

// Needs an entry with a reset value. kLoop and kSongCount have none, so a walk with forEachEntry
// has to test entry.reset before calling this.
void writeReset(IniSettings& settings, const Switch& entry) { write(settings, entry, entry.reset.value()); }
void writeReset(IniSettings& settings, const Number& entry) { write(settings, entry, entry.reset.value()); }
void writeReset(IniSettings& settings, const Text& entry) { write(settings, entry, text(entry.reset.value())); }

}  // namespace langyu::lumora::scrini
