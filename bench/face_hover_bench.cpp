// The hover step of auto-transparency runs on every mouse move over a face and
// reads Settings/autoAlphaValue from save.ini each time. Measured on a loaded
// face (offscreen platform) with a save.ini of the delivered size that does
// not change between moves: auto-transparency off, and on with the pointer
// over a face that is already opaque and already holds the pointer. The read
// alone is measured beside it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>

#include <memory>

#include "faces/FaceHost.h"
#include "faces/FaceWindow.h"
#include "platform/TimeSource.h"
#include "settings/CIniFile.h"
#include "testsupport/TempDir.h"

namespace {

using namespace langyu::clock;

struct NoHost final : FaceHost {
  NoHost() {
    openMenu = [](const QPoint&) {};
    runAction = [](int) {};
    runAutoTransparency = [](bool) {};
    tickStayOnTop = [](bool) {};
  }
};

QApplication& application() {
  static int argc = 1;
  static char name[] = "face_hover_bench";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return new QApplication(argc, argv);
  }();
  return *app;
}

// A program folder with a dial skin and every key of the delivered save.ini.
class BenchFolder {
 public:
  explicit BenchFolder(const char* autoAlphaValue) {
    QDir(root()).mkpath("Skins/Skin1");
    QImage skin(129, 129, QImage::Format_RGB32);
    skin.fill(QColor(88, 88, 88));
    for (int y = 0; y < 129; ++y) {
      for (int x = 0; x < 129; ++x) {
        if ((x - 64) * (x - 64) + (y - 64) * (y - 64) <= 3600) skin.setPixelColor(x, y, Qt::white);
      }
    }
    skin.save(root() + "/Skins/Skin1/dial.bmp", "BMP");
    ini.SpecifyIni(root() + "/save.ini");
    const char* settings[][2] = {{"autoAlphaValue", autoAlphaValue}, {"autoAlpha", "100"}, {"autoAlphaTimer", "5000"},
                                 {"soundValue", "1"}, {"soundSex", "1"}, {"soundFile", ""}, {"tray", "0"},
                                 {"minimize", "0"}, {"Enabled", "1"}, {"menustyle", "0"}, {"DblClick", "0"},
                                 {"auto", "0"}, {"Rnd", "1"}, {"front", "0"}};
    for (const auto& [key, value] : settings) ini.WriteString("Settings", key, value);
    for (const char* section : {"Skin1", "Skin2", "Skin3"}) {
      const char* skinKeys[][2] = {{"SkinName", "dial.bmp"}, {"Alpha", "255"}, {"peak", "1"}, {"Left", "1500"},
                                   {"Top", "1500"}, {"fingerColor1", "255"}, {"fingerColor2", "65280"},
                                   {"fingerColor3", "16711680"}};
      for (const auto& [key, value] : skinKeys) ini.WriteString(section, key, value);
    }
    for (const char* key : {"auto", "File", "Drive", "Dir", "ListIndex"}) ini.WriteString("Mp3", key, "0");
  }
  QString root() const { return QString::fromStdString(dir.path().string()); }

  langyu::testing::TempDir dir;
  CIniFile ini;
};

void hoverMoves(benchmark::State& state, const char* autoAlphaValue) {
  application();
  BenchFolder folder(autoAlphaValue);
  NoHost host;
  const langyu::platform::SystemTimeSource time;
  auto face = createFace(1, host, folder.root(), time);
  if (!face->load()) {
    state.SkipWithError("face did not load");
    return;
  }
  face->show();
  int x = 0;
  for (auto _ : state) {
    const QPointF local(40 + (x++ & 31), 64);
    QMouseEvent move(QEvent::MouseMove, local, face->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(face.get(), &move);
  }
  benchmark::DoNotOptimize(face->windowOpacity());
}

void BM_HoverStepAutoTransparencyOff(benchmark::State& state) { hoverMoves(state, "0"); }
BENCHMARK(BM_HoverStepAutoTransparencyOff);

void BM_HoverStepOverOpaqueFace(benchmark::State& state) { hoverMoves(state, "1"); }
BENCHMARK(BM_HoverStepOverOpaqueFace);

void BM_ReadAutoAlphaValue(benchmark::State& state) {
  BenchFolder folder("1");
  CIniFile settings;
  settings.SpecifyIni(folder.root() + "/save.ini");
  for (auto _ : state) benchmark::DoNotOptimize(settings.ReadString("Settings", "autoAlphaValue", 20));
}
BENCHMARK(BM_ReadAutoAlphaValue);

}  // namespace
