#include "config/Thumbnails.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include <QFileInfo>

#include "config/PictureFolder.h"
#include "imaging/PictureLoader.h"

namespace langyu::lumora {

std::optional<QImage> loadThumbnail(const QString& path) {
  if (!QFileInfo(path).isFile()) return std::nullopt;
  imaging::DecodeOptions options;
  options.atLeast = imaging::PixelSize{kThumbnailWidth, kThumbnailHeight};
  options.eitherSide = true;
  const Outcome<imaging::Picture> picture = imaging::loadPicture(path.toStdString(), options);
  if (!picture) return std::nullopt;
  const QImage& view = picture.value().view();
  if (view.width() <= kThumbnailWidth && view.height() <= kThumbnailHeight) return view.copy();
  return view.scaled(kThumbnailWidth, kThumbnailHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

ThumbnailPage loadThumbnailPage(const QStringList& pictureList, int first, const QString& storedFolder,
                                const QString& programFolder) {
  std::array<QString, kThumbnailsPerPage> paths;
  for (int k = 0; k < kThumbnailsPerPage; ++k) {
    const int line = first + k;
    if (line >= 0 && line < pictureList.size()) paths[k] = picturePath(storedFolder, programFolder, pictureList[line]);
  }
  ThumbnailPage page;
  std::atomic<int> next{0};
  const auto work = [&] {
    for (int k = next++; k < kThumbnailsPerPage; k = next++) {
      if (!paths[k].isEmpty()) page[k] = loadThumbnail(paths[k]);
    }
  };
  const int helpers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, 3);
  std::vector<std::jthread> threads;
  for (int i = 0; i < helpers; ++i) threads.emplace_back(work);
  work();
  return page;
}

}  // namespace langyu::lumora
