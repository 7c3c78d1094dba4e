/*
 * Maps each page to its caption, file and word; the file name is built from the caption.
 */
#include "utilities/Pages.h"

namespace langyu::clock {

QString pageCaption(Page page) {
  return page == Page::Calendar ? QStringLiteral("万年历") : QStringLiteral("世界时间");
}

QString pagePath(const QString& programFolder, Page page) {
  return programFolder + QStringLiteral("/data/") + pageCaption(page) + QStringLiteral(".htm");
}

QString pageWord(Page page) {
  return page == Page::Calendar ? QStringLiteral("calendar") : QStringLiteral("worldtime");
}

// Searching through pageWord keeps both directions in agreement; a new page must join this list.
std::optional<Page> pageFromWord(const QString& word) {
  for (Page page : {Page::Calendar, Page::WorldTime}) {
    if (word == pageWord(page)) return page;
  }
  return std::nullopt;
}

}  // namespace langyu::clock
