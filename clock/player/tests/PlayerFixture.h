/*
 * Lays out fresh folders in a temporary directory for one test and reaches the Mp3 section of
 * save.ini through CIniFile, so that a test can store settings before a player runs and read back
 * what it left.
 */
#pragma once
// A program folder with save.ini, and a music folder whose path is longer
// than 19 bytes, for the song player's tests.

#include <QDir>
#include <QString>

#include <initializer_list>
#include <utility>

#include "settings/CIniFile.h"
#include "testsupport/TempDir.h"

namespace langyu::clock::testing {

struct PlayerFolders {
  // Must stay the first member: program and music are built from dir.path(), and members are
  // initialised in the order of their declaration.
  langyu::testing::TempDir dir;
  QString program = QString::fromStdString(dir.path().string()) + QStringLiteral("/程序");
  QString music = QString::fromStdString(dir.path().string()) + QStringLiteral("/我的音乐/流行歌曲");

  PlayerFolders() {
    QDir().mkpath(program + QStringLiteral("/data"));
    QDir().mkpath(music);
  }

  QString song(const QString& name) const { return music + u'/' + name; }

  void addSongs(std::initializer_list<const char*> names) const {
    for (const char* name : names) {
      QFile file(song(QString::fromUtf8(name)));
      file.open(QIODevice::WriteOnly);
      // Three bytes are enough for a song that is only listed; the QFile closes, and so flushes
      // them, at the end of each round.
      file.write("ID3");
    }
  }

  void setMp3(std::initializer_list<std::pair<const char*, QString>> values) const {
    CIniFile ini;
    ini.SpecifyIni(program + QStringLiteral("/save.ini"));
    for (const auto& [key, value] : values) ini.WriteString(QStringLiteral("Mp3"), QString::fromLatin1(key), value);
  }

  QString mp3(const char* key) const {
    CIniFile ini;
    ini.SpecifyIni(program + QStringLiteral("/save.ini"));
    return ini.ReadString(QStringLiteral("Mp3"), QString::fromLatin1(key), 2000);
  }
};

}  // namespace langyu::clock::testing
