/*
 * Lists a folder's skin files in display order and draws random positions for such a list. Draws
 * advance one generator per object, so the same seed and the same sequence of counts repeat the
 * same positions.
 */
#include "host/SkinChoices.h"

#include <QDir>

#include <algorithm>

#include "text/CaseFold.h"

namespace langyu::clock {

QStringList SkinChoices::list(const QString& folder) {
  static const QStringList patterns{QStringLiteral("*.bmp"), QStringLiteral("*.gif"), QStringLiteral("*.skn")};
  QStringList names = QDir(folder).entryList(patterns, QDir::Files);  // patterns ignore case; no hidden files
  std::sort(names.begin(), names.end(),
            [](const QString& a, const QString& b) { return text::fileNameLess(a.toStdString(), b.toStdString()); });
  return names;
}

void SkinChoices::seed(std::uint32_t seed) { random_.seed(seed); }

int SkinChoices::draw(int count) {
  // The distribution needs a lower bound no greater than its upper one, which a count of 0 would
  // break with 0 to -1.
  if (count <= 0) return -1;
  std::uniform_int_distribution<int> pick(0, count - 1);
  return pick(random_);
}

}  // namespace langyu::clock
