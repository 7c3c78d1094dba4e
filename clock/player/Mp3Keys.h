#pragma once
// The song player's keys in save.ini. The player reads section "Mp3" and
// writes "mp3": section names ignore case, so both are the same section.

#include <QString>

namespace langyu::clock::mp3 {

inline const QString kReadSection = QStringLiteral("Mp3");
inline const QString kWriteSection = QStringLiteral("mp3");

struct Key {
  const char* name;
  int capacity;  // bytes a read passes, the last one for the terminator
};

inline constexpr Key kAuto{"auto", 20};            // "1": play the last song when Clock starts
inline constexpr Key kFile{"File", 2000};          // the last song, folder + file name
inline constexpr Key kDrive{"Drive", 20};          // the drive list's text
inline constexpr Key kDir{"Dir", 2000};            // the song list's folder
inline constexpr Key kListIndex{"ListIndex", 20};  // the song's place in the list, 0 the first

}  // namespace langyu::clock::mp3
