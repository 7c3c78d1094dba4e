#include "host/MemoryRelease.h"

#include <malloc.h>
#include <sys/mman.h>

#include <QFile>
#include <QPixmapCache>
#include <QTimer>

namespace langyu::clock {

namespace {

// A moment after the window has gone, well within the ten seconds in which
// its memory should be back.
constexpr int kSecondReleaseMs = 3000;

bool isFontFile(const QByteArray& path) {
  for (const char* ending : {".ttf", ".ttc", ".otf", ".otc", ".pfb", ".pcf", ".pcf.gz"}) {
    if (path.endsWith(ending)) return true;
  }
  return false;
}

// The font engines keep their font files mapped read-only; every page a
// glyph was read from stays resident until it is dropped. Dropped, it is read
// again from the file cache at the next glyph that needs it.
void dropFontFilePages() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return;
  // "start-end perms offset dev inode path"
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 6 || fields[1] != "r--p" || !isFontFile(fields[5])) continue;
    const QList<QByteArray> range = fields[0].split('-');
    bool startOk = false, endOk = false;
    const quintptr start = range.value(0).toULongLong(&startOk, 16);
    const quintptr end = range.value(1).toULongLong(&endOk, 16);
    if (startOk && endOk && end > start) ::madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
  }
}

}  // namespace

void releaseFreedMemory() {
  QPixmapCache::clear();
  ::malloc_trim(0);
  dropFontFilePages();
}

void releaseFreedMemorySoon(QObject* context) {
  QTimer::singleShot(0, context, [] { releaseFreedMemory(); });
  QTimer::singleShot(kSecondReleaseMs, context, [] { releaseFreedMemory(); });
}

}  // namespace langyu::clock
