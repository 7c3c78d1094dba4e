#pragma once
// Thumbnails of the settings window: each picture shrunk, with its
// proportions kept, into a cell of 105 x 81 pixels when it is larger, at its
// own size otherwise. A JPEG is decoded at the smallest DCT scale that still
// fills the cell, so a 12-megapixel photo costs an eighth of its size.
//
// A page loads its twelve pictures on up to as many threads as the machine has
// cores (at most four), within the program's one picture budget: a decode
// that does not fit waits for those under way. A file that is missing, cannot
// be decoded or needs more than the whole budget gives no thumbnail.

#include <array>
#include <optional>

#include <QImage>
#include <QString>
#include <QStringList>

#include "config/ThumbnailPaging.h"

namespace langyu::lumora {

inline constexpr int kThumbnailWidth = 105;
inline constexpr int kThumbnailHeight = 81;

// `path` names the file; nothing when it is missing or undecodable.
std::optional<QImage> loadThumbnail(const QString& path);

using ThumbnailPage = std::array<std::optional<QImage>, kThumbnailsPerPage>;

// The page whose first picture-list index is `first`: slot k shows line
// first + k (no thumbnail past the end of the list).
ThumbnailPage loadThumbnailPage(const QStringList& pictureList, int first, const QString& storedFolder,
                                const QString& programFolder);

}  // namespace langyu::lumora
