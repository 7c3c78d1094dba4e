#include "SongFolder.h"

#include <QDir>

#include <algorithm>
#include <string>

#include "text/CaseFold.h"
#include "text/Cp936.h"

namespace langyu::clock {
namespace {

std::string foldedBytes(const QString& name) {
  QString folded;
  for (const char32_t c : name.toUcs4()) {
    const char32_t f = text::foldCase(c);
    folded += QString::fromUcs4(&f, 1);
  }
  return text::utf8ToCp936(folded.toStdString());
}

}  // namespace

bool songNameLess(const QString& a, const QString& b) {
  const std::string fa = foldedBytes(a), fb = foldedBytes(b);
  if (fa != fb) return fa < fb;
  return text::utf8ToCp936(a.toStdString()) < text::utf8ToCp936(b.toStdString());
}

QStringList songFileNames(const QString& folder) {
  if (folder.isEmpty()) return {};
  const QDir dir(folder);
  // The pattern is matched here, so that the case rule never depends on the file system.
  QStringList names = dir.entryList(QDir::Files);  // hidden files are left out
  names.erase(std::remove_if(names.begin(), names.end(),
                             [](const QString& n) { return !n.endsWith(QStringLiteral(".mp3"), Qt::CaseInsensitive); }),
              names.end());
  std::sort(names.begin(), names.end(), songNameLess);
  return names;
}

QString songPath(const QString& folder, const QString& name) { return QDir(folder).filePath(name); }

}  // namespace langyu::clock
