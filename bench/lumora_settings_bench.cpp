// Lumora's settings window: the time to show a page of twelve thumbnails of
// 24-megapixel JPEG photos (6000 x 4000, 8 to 10 MB each, as a camera writes
// them), from the files on disk.
// - ThumbnailPageFromFiles: the page loader's threads reading, decoding at
//   the DCT scale and shrinking the twelve pictures, without a window;
// - SettingsWindowPageShown: a line-down (or up) step on the settings
//   window's scroll bar, asked from inside the window's event loop, until
//   each of the twelve cells has been painted with its new thumbnail
//   (off-screen platform), stepping between two pages of twelve so that
//   every step loads twelve pictures. late_ms is the most a 10 ms timer of
//   the same loop came late meanwhile: how long the window did not answer.
// cpu_ms is the CPU time of a page, all threads': divided by the cores, it
// is the least time a page can take on this machine.
//
//   build-lumora/bench/lumora_settings_bench
//   build-lumora/bench/lumora_settings_bench --benchmark_filter=PageShown
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QEventLoop>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <time.h>

#include <algorithm>
#include <array>
#include <condition_variable>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "config/PageScrollBar.h"
#include "config/PictureFolder.h"
#include "config/SettingsWindows.h"
#include "config/ThumbnailLoader.h"
#include "config/Thumbnails.h"
#include "imaging/tests/TestPictures.h"

namespace {

using namespace langyu;

constexpr int kPhotoWidth = 6000, kPhotoHeight = 4000, kPhotos = 24;

QApplication& application() {
  static int argc = 1;
  static char name[] = "lumora_settings_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
  }();
  return *app;
}

std::uint32_t mix(std::uint32_t x) {
  x ^= x >> 16;
  x *= 0x7feb352du;
  x ^= x >> 15;
  x *= 0x846ca68bu;
  return x ^ (x >> 16);
}

// Smooth colour ramps, different for each k, under noise of +-12 a channel:
// the noise gives the file the size of a camera's photo, which is what the
// decoder's time follows.
imaging::testing::Bytes photo(std::uint32_t k) {
  return imaging::testing::encodeJpeg(
      {.width = kPhotoWidth, .height = kPhotoHeight, .pixel = [k](int x, int y) {
         const std::uint32_t noise = mix(static_cast<std::uint32_t>(y * kPhotoWidth + x) + k * 0x9E3779B9u);
         const auto channel = [noise](std::uint32_t base, int shift) {
           return static_cast<std::uint32_t>(std::clamp(static_cast<int>(base & 0xFF) +
                                                            static_cast<int>((noise >> shift) & 0xFF) * 24 / 256 - 12,
                                                        0, 255));
         };
         const auto ux = static_cast<std::uint32_t>(x), uy = static_cast<std::uint32_t>(y);
         return 0xFF000000u | channel(ux / 24 + k * 20, 0) << 16 | channel(uy / 16 + k * 40, 8) << 8 |
                channel((ux + uy) / 40, 16);
       }});
}

// A program folder whose stored picture folder holds 24 different photos.
struct PhotoFolder {
  QTemporaryDir program;
  QString photos;
  PhotoFolder() {
    photos = program.filePath("photos");
    QDir().mkpath(photos);
    // Made on two threads: each takes most of a second.
    const auto make = [this](std::uint32_t from) {
      for (std::uint32_t k = from; k < kPhotos; k += 2) {
        const auto bytes = photo(k);
        std::ofstream(QDir(photos).filePath(QStringLiteral("photo%1.jpg").arg(k, 2, 10, QLatin1Char('0'))).toStdString(),
                      std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
      }
    };
    {
      std::jthread other(make, 1u);
      make(0);
    }
    std::ofstream(program.filePath("scr.ini").toStdString()) << "[sys]\r\ndir=" << photos.toStdString() << "\r\n";
  }
};

PhotoFolder& photoFolder() {
  static PhotoFolder folder;
  return folder;
}

// The CPU time of the whole process, every thread's, in milliseconds.
double processCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

void BM_ThumbnailPageFromFiles(benchmark::State& state) {
  application();  // Qt's main thread is this one, not a loading thread
  PhotoFolder& folder = photoFolder();
  const QStringList list = lumora::listPictureFiles(folder.photos);
  std::mutex mutex;
  std::condition_variable done;
  int thumbnails = 0, reported = 0;
  lumora::ThumbnailLoader loader([&](std::uint64_t, int, std::optional<QImage> thumbnail) {
    std::lock_guard lock(mutex);
    ++reported;
    thumbnails += thumbnail ? 1 : 0;
    done.notify_all();
  });
  int first = 0;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    {
      std::lock_guard lock(mutex);
      thumbnails = reported = 0;
    }
    loader.loadPage(lumora::thumbnailPaths(list, first, folder.photos, folder.program.path()));
    std::unique_lock lock(mutex);
    done.wait(lock, [&] { return reported == lumora::kThumbnailsPerPage; });
    if (thumbnails != lumora::kThumbnailsPerPage) state.SkipWithError("a thumbnail did not load");
    first = 12 - first;  // the other page: no file is read twice in a row
  }
  state.counters["threads"] = lumora::ThumbnailLoader::defaultThreads();
  state.counters["cpu_ms"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_ThumbnailPageFromFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

using CellKeys = std::array<qint64, lumora::kThumbnailsPerPage>;

CellKeys cellKeys(const lumora::TForm2& form) {
  CellKeys keys{};
  for (int k = 0; k < lumora::kThumbnailsPerPage; ++k) keys[k] = form.image(k + 1)->pixmap().cacheKey();
  return keys;
}

// Notes each cell's paint that shows a thumbnail other than the one it had.
class PaintWatch : public QObject {
 public:
  PaintWatch(const lumora::TForm2& form, CellKeys before) : form_(form), before_(before) {
    for (int k = 0; k < lumora::kThumbnailsPerPage; ++k) form.image(k + 1)->installEventFilter(this);
  }
  ~PaintWatch() override {
    for (int k = 0; k < lumora::kThumbnailsPerPage; ++k) form_.image(k + 1)->removeEventFilter(this);
  }
  bool allPainted() const { return std::ranges::all_of(painted_, [](bool p) { return p; }); }
  std::function<void()> onAllPainted;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint) {
      for (int k = 0; k < lumora::kThumbnailsPerPage; ++k) {
        const QLabel* cell = form_.image(k + 1);
        if (watched == cell && !cell->pixmap().isNull() && cell->pixmap().cacheKey() != before_[k]) painted_[k] = true;
      }
      if (allPainted() && onAllPainted) QTimer::singleShot(0, onAllPainted);  // after this paint is done
    }
    return false;
  }

 private:
  const lumora::TForm2& form_;
  const CellKeys before_;
  std::array<bool, lumora::kThumbnailsPerPage> painted_{};
};

bool waitForFullPage(const lumora::TForm2& form, const CellKeys& before) {
  QElapsedTimer waited;
  waited.start();
  while (waited.elapsed() < 30000) {
    QApplication::processEvents(QEventLoop::AllEvents, 10);
    const CellKeys now = cellKeys(form);
    bool all = true;
    for (int k = 0; k < lumora::kThumbnailsPerPage; ++k) {
      all = all && form.image(k + 1)->isVisible() && now[k] != before[k] && now[k] != QPixmap().cacheKey();
    }
    if (all) return true;
  }
  return false;
}

void BM_SettingsWindowPageShown(benchmark::State& state) {
  application();
  PhotoFolder& folder = photoFolder();
  lumora::SettingsWindows windows(folder.program.path(), {});
  lumora::TForm2& form = windows.form2();
  form.show();
  if (!waitForFullPage(form, CellKeys{})) state.SkipWithError("the first page did not load");
  if (form.paging().pictureTotal() != kPhotos) state.SkipWithError("the photo folder was not listed");

  constexpr qint64 kTickNs = 10'000'000;
  qint64 mostLateNs = 0;
  bool down = true;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 lastAnswer = 0;
    const auto answered = [&] {
      const qint64 now = clock.nsecsElapsed();
      mostLateNs = std::max(mostLateNs, now - lastAnswer - kTickNs);
      lastAnswer = now;
    };
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    tick.setInterval(10);
    QObject::connect(&tick, &QTimer::timeout, answered);
    PaintWatch watch(form, cellKeys(form));
    qint64 shownNs = 0;
    watch.onAllPainted = [&] {
      if (shownNs != 0) return;
      shownNs = clock.nsecsElapsed();
      answered();
      loop.quit();
    };
    QTimer::singleShot(0, &form, [&] {
      clock.start();
      tick.start();
      form.scrollBar1()->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd
                                            : QAbstractSlider::SliderSingleStepSub);
    });
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    loop.exec();
    if (shownNs == 0) {
      state.SkipWithError("the page was not shown within 30 s");
      break;
    }
    state.SetIterationTime(static_cast<double>(shownNs) / 1e9);
    down = !down;
  }
  state.counters["late_ms"] = static_cast<double>(mostLateNs) / 1e6;
  state.counters["cpu_ms"] = (processCpuMs() - cpuBefore) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SettingsWindowPageShown)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
