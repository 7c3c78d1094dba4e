#include "player/SongFolder.h"

#include <QDir>

#include <algorithm>

#include "text/CaseFold.h"

namespace langyu::clock {

bool songNameLess(const QString& a, const QString& b) { return text::fileNameLess(a.toStdString(), b.toStdString()); }

QStringList songFileNames(const QString& folder) {
  if (folder.isEmpty()) return {};
  const QDir dir(folder);
  // The pattern is matched here, so that the case rule never depends on the file system.
  QStringList names = dir.entryList(QDir::Files);  // hidden files are left out
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) { return !n.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive); }),
              names.end());
  std::sort(names.begin(), names.end(), songNameLess);
  return names;
}

QString songPath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace langyu::clock
