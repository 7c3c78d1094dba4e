/*
 * Decodes picture files into images no larger than a cell of the settings window, and works out
 * which files a page of such cells shows. thumbnailPaths turns picture-list lines into paths;
 * loadThumbnail takes one path and gives nothing when the file is missing or its decoding does not
 * finish.
 */
#include "config/Thumbnails.h"

#include <QFileInfo>

#include "config/PictureFolder.h"
#include "imaging/PictureLoader.h"

namespace langyu::lumora {

std::optional<QImage> loadThumbnail(const QString& path, const std::function<bool()>& abandoned) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  imaging::DecodeOptions options;
  options.atLeast = imaging::PixelSize{kThumbnailWidth, kThumbnailHeight};
  options.eitherSide = true;
  options.abandoned = abandoned;
  const Outcome<imaging::Picture> picture = imaging::loadPicture(path.toStdString(), options);
  if (!picture) return std::nullopt;
  const QImage& view = picture.value().view();
  if (view.width() <= kThumbnailWidth && view.height() <= kThumbnailHeight) return view.copy();
  // With the proportions kept, only one side need meet the cell: 210 x 100 becomes 105 x 50.
  return view.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ThumbnailPaths thumbnailPaths(const QStringList& pictureList, int first, const QString& storedFolder,
                              const QString& programFolder) {
  ThumbnailPaths paths;
  for (int k = 0; k < kThumbnailsPerPage; ++k) {
    const int line = first + k;
    if (line >= 0 && line < pictureList.size()) paths[k] = picturePath(storedFolder, programFolder, pictureList[line]);
  }
  return paths;
}

}  // namespace langyu::lumora
