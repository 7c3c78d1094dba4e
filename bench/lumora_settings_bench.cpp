// Lumora's settings window: the time to show a page of twelve thumbnails of
// 12-megapixel JPEG photos (4000 x 3000), from the files on disk.
// - ThumbnailPageFromFiles: reading, decoding at the DCT scale and shrinking
//   the twelve pictures, as the page loader does;
// - SettingsWindowPageStep: a line-down click on the settings window's scroll
//   bar up to the repainted window (off-screen platform), stepping between two
//   pages of twelve, so that every step loads twelve pictures.
//
//   build/bench/lumora_settings_bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTemporaryDir>

#include <fstream>
#include <memory>

#include "config/PageScrollBar.h"
#include "config/PictureFolder.h"
#include "config/SettingsWindows.h"
#include "config/Thumbnails.h"
#include "imaging/tests/TestPictures.h"

namespace {

using namespace langyu;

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

// A program folder whose stored picture folder holds 24 different photos.
struct PhotoFolder {
  QTemporaryDir program;
  QString photos;
  PhotoFolder() {
    photos = program.filePath("photos");
    QDir().mkpath(photos);
    for (std::uint32_t k = 0; k < 24; ++k) {
      const auto bytes = imaging::testing::encodeJpeg({.width = 4000, .height = 3000, .pixel = [k](int x, int y) {
        return 0xFF000000u | ((x / 8 + k * 20) & 0xFF) << 16 | ((y / 6 + k * 40) & 0xFF) << 8 | ((x ^ y) & 0xFF);
      }});
      std::ofstream(QDir(photos).filePath(QStringLiteral("photo%1.jpg").arg(k, 2, 10, QLatin1Char('0'))).toStdString(),
                    std::ios::binary)
          .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    std::ofstream(program.filePath("scr.ini").toStdString()) << "[sys]\r\ndir=" << photos.toStdString() << "\r\n";
  }
};

PhotoFolder& photoFolder() {
  static PhotoFolder folder;
  return folder;
}

void BM_ThumbnailPageFromFiles(benchmark::State& state) {
  PhotoFolder& folder = photoFolder();
  const QStringList list = lumora::listPictureFiles(folder.photos);
  int first = 0;
  for (auto _ : state) {
    const lumora::ThumbnailPage page = lumora::loadThumbnailPage(list, first, folder.photos, folder.program.path());
    if (!page[11]) state.SkipWithError("a thumbnail did not load");
    first = 12 - first;  // the other page: no file is read twice in a row
  }
}
BENCHMARK(BM_ThumbnailPageFromFiles)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SettingsWindowPageStep(benchmark::State& state) {
  application();
  PhotoFolder& folder = photoFolder();
  lumora::SettingsWindows windows(folder.program.path(), {});
  lumora::TForm2& form = windows.form2();
  form.show();
  QApplication::processEvents();
  bool down = true;
  for (auto _ : state) {
    form.scrollBar1()->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    form.repaint();
    down = !down;
  }
  if (form.paging().pictureTotal() != 24) state.SkipWithError("the photo folder was not listed");
}
BENCHMARK(BM_SettingsWindowPageStep)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
