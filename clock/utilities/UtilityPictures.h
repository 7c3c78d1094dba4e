#pragma once
// The background pictures of the utility windows, below the program folder
// (drawn by the asset generator).

#include <QString>

namespace langyu::clock {

inline QString aboutPicturePath(const QString& programFolder) {
  return programFolder + QStringLiteral("/Skins/About/about.bmp");
}

inline QString timetablePicturePath(const QString& programFolder) {
  return programFolder + QStringLiteral("/Skins/Syllabus/syllabus.bmp");
}

}  // namespace langyu::clock
