#pragma once
// The picture list of a folder: the names of the files that match one of the
// masks ("*.jpg"), compared without regard to case as on the original
// platform, sorted without regard to case. A folder that does not exist
// lists nothing.

#include <QString>
#include <QStringList>

namespace langyu::lumora {

QStringList listPictures(const QString& folder, const QStringList& masks);

}  // namespace langyu::lumora
