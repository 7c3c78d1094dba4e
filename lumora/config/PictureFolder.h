#pragma once
// The picture folder of the settings windows: the folder stored in `dir`, or
// the program folder's "pics" when that is empty; its JPEG and BMP files
// (masks matched without regard to case), names sorted without regard to
// case, as the hidden file list shows them.

#include <QString>
#include <QStringList>

namespace langyu::lumora {

inline const QString kDefaultPictureFolder = QStringLiteral("pics");

// The folder the list shows: `storedFolder` when not empty, else the default folder.
QString pictureFolderPath(const QString& storedFolder, const QString& programFolder);

// The file names (without folder) of the JPEG and BMP files in `folder`;
// empty when the folder does not exist.
QStringList listPictureFiles(const QString& folder);

// The file of a picture-list line: storedFolder + "/" + line when a folder is
// stored, else the default folder's file.
QString picturePath(const QString& storedFolder, const QString& programFolder, const QString& line);

}  // namespace langyu::lumora
