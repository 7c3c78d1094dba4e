/*
 * Turns a skin picture into banded rectangles by scanning each row for runs of pixels that are not
 * the key colour and merging consecutive rows with equal runs. The rectangles come out in the
 * order toQRegion() needs for setRects.
 */
#include "imaging/SkinRegion.h"

#include "imaging/PictureLoader.h"

namespace langyu::imaging {
namespace {

struct Run {
  int left;
  int right;  // one past the last pixel
  friend bool operator==(const Run&, const Run&) = default;
};

void findRuns(const std::uint32_t* row, int width, std::vector<Run>& runs) {
  runs.clear();
  int x = 0;
  while (x < width) {
    while (x < width && isSkinKeyPixel(row[x])) ++x;
    if (x == width) break;
    const int left = x;
    while (x < width && !isSkinKeyPixel(row[x])) ++x;
    runs.push_back({left, x});
  }
}

void emitBand(const std::vector<Run>& runs, int top, int bottom, std::vector<QRect>& out) {
  for (const Run& run : runs) out.emplace_back(run.left, top, run.right - run.left, bottom - top);
}

}  // namespace

QRegion SkinRegion::toQRegion() const {
  QRegion region;
  if (!rects.empty()) region.setRects(rects.data(), static_cast<int>(rects.size()));
  return region;
}

SkinRegion BuildSkinRegion(const Picture& skin) {
  SkinRegion region;
  std::vector<Run> band;  // runs of the rows from bandTop to the current one
  std::vector<Run> runs;
  int bandTop = 0;
  for (int y = 0; y < skin.height(); ++y) {
    findRuns(skin.row(y), skin.width(), runs);
    // With runs {2,5} in rows 0 to 2 and none in row 3, y = 0 opens a band at 0 and y = 3 emits
    // QRect(2, 0, 3, 3). A band without runs emits nothing.
    if (runs != band) {
      emitBand(band, bandTop, y, region.rects);
      band.swap(runs);
      bandTop = y;
    }
  }
  // No later row closes the last band, so it is emitted here.
  emitBand(band, bandTop, skin.height(), region.rects);
  return region;
}

Outcome<SkinRegion> BuildSkinRegion(const std::string& path) {
  Outcome<Picture> picture = loadPicture(path);
  if (!picture) return picture.failure();
  return BuildSkinRegion(picture.value());
}

}  // namespace langyu::imaging
