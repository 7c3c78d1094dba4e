#include "player/Drives.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "text/Cp936.h"

namespace langyu::clock {
namespace {

// Mount tables write a blank, tab, newline and backslash as \040, \011, \012, \134.
QString unescapeMountField(const QString& field) {
  QString out;
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] == u'\\' && i + 3 < field.size()) {
      bool ok = false;
      const int code = field.mid(i + 1, 3).toInt(&ok, 8);
      if (ok) {
        out += QChar(code);
        i += 3;
        continue;
      }
    }
    out += field[i];
  }
  return out;
}

bool isBootOrSnap(const QString& mountPoint, const QString& type) {
  return type == QStringLiteral("squashfs") || mountPoint == QStringLiteral("/boot") ||
         mountPoint.startsWith(QStringLiteral("/boot/")) || mountPoint.startsWith(QStringLiteral("/snap/"));
}

bool contains(const QString& folder, const QString& path) {
  if (folder == QStringLiteral("/")) return path.startsWith(u'/');
  return path == folder || path.startsWith(folder + u'/');
}

}  // namespace

std::vector<Drive> drivesFromMounts(const QString& mountTable, const QString& home,
                                    const std::function<bool(const QString&)>& isFolder) {
  QStringList mounts;
  for (const QString& line : mountTable.split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList fields = line.split(u' ', Qt::SkipEmptyParts);
    if (fields.size() < 3) continue;
    const QString device = fields[0];
    const QString mountPoint = unescapeMountField(fields[1]);
    const QString type = fields[2];
    if (mountPoint == QStringLiteral("/")) continue;  // always listed, below
    if (!device.startsWith(QStringLiteral("/dev/")) || isBootOrSnap(mountPoint, type)) continue;
    if (mounts.contains(mountPoint) || mountPoint == home || !isFolder(mountPoint)) continue;
    mounts << mountPoint;
  }
  mounts.sort();

  std::vector<Drive> drives;
  if (!home.isEmpty() && home != QStringLiteral("/")) drives.push_back({home, home});
  drives.push_back({QStringLiteral("/"), QStringLiteral("/")});
  for (const QString& m : mounts) drives.push_back({m, m});
  return drives;
}

std::vector<Drive> currentDrives() {
  QFile table(QStringLiteral("/proc/self/mounts"));
  QString text;
  if (table.open(QIODevice::ReadOnly)) text = QString::fromUtf8(table.readAll());
  return drivesFromMounts(text, QDir::homePath(), [](const QString& p) { return QFileInfo(p).isDir(); });
}

int findStoredDrive(const std::vector<Drive>& drives, const QString& stored, int capacity) {
  const std::string wanted = text::utf8ToCp936(stored.toStdString());
  for (std::size_t i = 0; i < drives.size(); ++i) {
    const std::string bytes = text::utf8ToCp936(drives[i].text.toStdString());
    const std::string_view readBack = text::cp936Prefix(bytes, static_cast<std::size_t>(std::max(capacity - 1, 0)));
    if (!stored.isEmpty() && readBack == wanted) return static_cast<int>(i);
  }
  return -1;
}

int driveHolding(const std::vector<Drive>& drives, const QString& folder) {
  int best = -1;
  for (std::size_t i = 0; i < drives.size(); ++i) {
    if (contains(drives[i].path, folder) &&
        (best < 0 || drives[i].path.size() > drives[static_cast<std::size_t>(best)].path.size())) {
      best = static_cast<int>(i);
    }
  }
  return best;
}

}  // namespace langyu::clock
