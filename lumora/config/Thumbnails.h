#pragma once
// Thumbnails of the settings window: each picture shrunk, with its
// proportions kept, into a cell of 105 x 81 pixels when it is larger, at its
// own size otherwise. A JPEG is decoded at the smallest DCT scale that still
// fills the cell, so a 24-megapixel photo costs an eighth of its size. A file
// that is missing, cannot be decoded or needs more than the whole picture
// budget gives no thumbnail.

#include <array>
#include <functional>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "config/ThumbnailPaging.h"

namespace langyu::lumora {

inline constexpr int kThumbnailWidth = 105;
inline constexpr int kThumbnailHeight = 81;

// `path` names the file; nothing when it is missing or undecodable, or when
// `abandoned` answered true while it was decoded.
std::optional<QImage> loadThumbnail(const QString& path, const std::function<bool()>& abandoned = {});

using ThumbnailPaths = std::array<QString, kThumbnailsPerPage>;

// The files of the page whose first picture-list index is `first`: slot k
// shows line first + k; empty past the end of the list.
ThumbnailPaths thumbnailPaths(const QStringList& pictureList, int first, const QString& storedFolder,
                              const QString& programFolder);

}  // namespace langyu::lumora
