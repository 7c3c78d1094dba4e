#include "app/PictureList.h"

#include <QDir>

#include <algorithm>

namespace langyu::lumora {

QStringList listPictures(const QString& folder, const QStringList& masks) {
  if (folder.isEmpty()) return {};
  QDir dir(folder);
  QStringList names = dir.entryList(masks, QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int order = a.compare(b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

}  // namespace langyu::lumora
