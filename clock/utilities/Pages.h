#pragma once
// The two local pages of the page viewer, with their captions and files below
// the program folder, and the words that name them between Clock and the
// viewer's process.

#include <QString>

#include <optional>

namespace langyu::clock {

enum class Page { Calendar, WorldTime };

QString pageCaption(Page page);                               // "万年历", "世界时间"
QString pagePath(const QString& programFolder, Page page);     // <folder>/data/万年历.htm ...
QString pageWord(Page page);                                   // "calendar", "worldtime"
std::optional<Page> pageFromWord(const QString& word);

}  // namespace langyu::clock
