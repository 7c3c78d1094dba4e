/*
 * Finds the picture folder, lists its pictures and builds their full paths, using the same default
 * folder rule throughout.
 */
#include "config/PictureFolder.h"

#include <algorithm>

#include <QDir>

namespace langyu::lumora {

QString pictureFolderPath(const QString& storedFolder, const QString& programFolder) {
  return storedFolder.isEmpty() ? QDir(programFolder).filePath(kDefaultPictureFolder) : storedFolder;
}

QStringList listPictureFiles(const QString& folder) {
  QDir dir(folder);
  // An empty path makes QDir mean the current directory, so it is refused before anything is
  // listed.
  if (folder.isEmpty() || !dir.exists()) return {};
  // Without QDir::CaseSensitive the masks match "*.JPG" as well.
  QStringList names = dir.entryList({QStringLiteral("*.jpg"), QStringLiteral("*.bmp")}, QDir::Files, QDir::NoSort);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int folded = a.compare(b, Qt::CaseInsensitive);
    // Names differing only in case, such as "A.jpg" and "a.jpg", fall back to an exact comparison,
    // which gives them a fixed order.
    return folded != 0 ? folded < 0 : a < b;
  });
  return names;
}

QString picturePath(const QString& storedFolder, const QString& programFolder, const QString& line) {
  if (!storedFolder.isEmpty()) return storedFolder + QLatin1Char('/') + line;
  return QDir(programFolder).filePath(kDefaultPictureFolder) + QLatin1Char('/') + line;
}

}  // namespace langyu::lumora
