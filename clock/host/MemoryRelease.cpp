#include "MemoryRelease.h"

#include <malloc.h>

#include <QTimer>

namespace langyu::clock {

namespace {

// A moment after the window has gone, well within the ten seconds in which
// its memory should be back.
constexpr int kSecondReleaseMs = 3000;

}  // namespace

void releaseFreedMemory() { ::malloc_trim(0); }

void releaseFreedMemorySoon(QObject* context) {
  QTimer::singleShot(0, context, [] { releaseFreedMemory(); });
  QTimer::singleShot(kSecondReleaseMs, context, [] { releaseFreedMemory(); });
}

}  // namespace langyu::clock
