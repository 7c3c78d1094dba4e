/*
 * Joins the style lists of the families into one table in which a style's number is its index. The
 * table is built on the first lookup and then shared by the name lookup and the drawing factory.
 * Numbers follow from the order of the families and of the entries within each list, so adding or
 * moving an entry renumbers those after it.
 */
#include "picshow/TransitionStyles.h"

#include "picshow/StyleKit.h"

namespace langyu::lumora {
namespace {

const styles::StyleEntry kOwnerDrawn{"owner", "old picture until the end", [](const styles::StyleContext& c) {
                                       return styles::rows(c, [](double t, Row& r) {
                                         if (t >= 1) r.fill(styles::to(r));
                                       });
                                     }};

const std::vector<styles::StyleEntry>& table() {
  static const std::vector<styles::StyleEntry> entries = [] {
    // The owner-drawn entry goes in first and so gets index 0, the one makeStyleDrawing falls back
    // to.
    std::vector<styles::StyleEntry> all{kOwnerDrawn};
    for (auto family : {styles::wipeStyles, styles::slideStyles, styles::barStyles, styles::pushStyles,
                        styles::blindStyles, styles::fadeStyles, styles::circleStyles, styles::diagonalStyles,
                        styles::checkerStyles, styles::dissolveStyles, styles::zoomStyles, styles::sweepStyles}) {
      for (styles::StyleEntry& entry : family()) all.push_back(std::move(entry));
    }
    return all;
  }();
  return entries;
}

}  // namespace

TransitionStyleName transitionStyleName(int style) {
  if (style < 0 || style >= static_cast<int>(table().size())) return {};
  return {table()[style].family, table()[style].name};
}

std::unique_ptr<StyleDrawing> makeStyleDrawing(int style, const pixels::Raster& from, const pixels::Raster& to) {
  if (style < 0 || style >= static_cast<int>(table().size())) style = 0;
  return table()[style].build({from, to, from.width(), from.height(), style});
}

}  // namespace langyu::lumora
