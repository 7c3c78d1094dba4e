// One frame of the frost saver (restart check, composition, step) on a
// captured-desktop-sized scene, measured after a warm-up that lets the snow
// fall and the frost grow. The frame buffer is kept between frames, as the
// saver window's shared-memory image is. The ColdCaches runs wipe the
// processor's caches between frames (not timed), as the X server and other
// programs do in the 15.6 ms between two frames of the running saver: there a
// frame waits mostly for memory.
//
//   build/bench/frostfall_bench
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "sim/CFrostScene.h"

namespace {

using namespace langyu::frostfall;

Raster desktopPicture(int w, int h) {
  Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      r.setPixel(x, y, 0xFF000000u | static_cast<std::uint32_t>(40 + x * 120 / w) << 16 |
                           static_cast<std::uint32_t>(60 + y * 100 / h) << 8 | 0xA0u);
    }
  }
  return r;
}

// The desktop and five small windows spread over it.
CFrostScene::WindowSource desktopWindows(int w, int h) {
  return [w, h] {
    std::vector<ScanWindow> windows;
    for (int i = 0; i < 5; ++i) {
      const int left = w / 12 + i * w / 6, top = h / 5 + (i % 2) * h / 3;
      windows.emplace_back(left, top, left + w / 8, top + h / 6);
    }
    windows.emplace_back(0, 0, w, h);
    return windows;
  };
}

// Reads and writes 64 MB, more than the last-level cache of a desktop processor.
void wipeCaches() {
  static std::vector<std::uint64_t> junk(64u << 20 >> 3);
  std::uint64_t sum = 0;
  for (std::size_t i = 0; i < junk.size(); i += 8) {
    junk[i] += 1;
    sum += junk[i];
  }
  benchmark::DoNotOptimize(sum);
}

void runFrames(benchmark::State& state, const FrostSettings& settings, int w, int h, int warmUpFrames,
               bool wholeCopyEveryFrame, bool coldCaches = false) {
  CrtRandom random(12345);
  CFrostScene scene(settings, desktopPicture(w, h), w, h, desktopWindows(w, h), random, 0);
  Raster frame(w, h);
  for (int i = 0; i < warmUpFrames; ++i) scene.frame(0, frame.view());
  std::size_t rectangles = 0;
  for (auto _ : state) {
    if (coldCaches) {
      state.PauseTiming();
      wipeCaches();
      state.ResumeTiming();
    }
    if (wholeCopyEveryFrame) scene.invalidateFrame();
    scene.frame(0, frame.view());
    rectangles += scene.changed().size();
    benchmark::DoNotOptimize(frame.row(0));
  }
  state.counters["changed_rects"] = benchmark::Counter(static_cast<double>(rectangles) / state.iterations());
}

FrostSettings heavy() {
  FrostSettings s;
  s.flakes = 5000;
  s.largestFlake = 100;
  s.crystals = 100;
  return s;
}

void BM_FrameDefaults1080p(benchmark::State& state) { runFrames(state, FrostSettings{}, 1920, 1080, 4000, false); }
void BM_FrameDefaults1080pColdCaches(benchmark::State& state) {
  runFrames(state, FrostSettings{}, 1920, 1080, 4000, false, true);
}
void BM_FrameDefaults1080pWholeCopy(benchmark::State& state) {
  runFrames(state, FrostSettings{}, 1920, 1080, 4000, true);
}
void BM_Frame5000FlakesSize100Crystals100At1080p(benchmark::State& state) {
  runFrames(state, heavy(), 1920, 1080, static_cast<int>(state.range(0)), false);
}
void BM_FrameDefaults2160p(benchmark::State& state) { runFrames(state, FrostSettings{}, 3840, 2160, 4000, false); }

BENCHMARK(BM_FrameDefaults1080p)->Unit(benchmark::kMicrosecond);
// A fixed count: every wipe takes milliseconds, which the timer leaves out but the run does not.
BENCHMARK(BM_FrameDefaults1080pColdCaches)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDefaults1080pWholeCopy)->Unit(benchmark::kMicrosecond);
// Warm-up 100 frames: the snow is still falling; 2000 frames: the piles have reached the top.
BENCHMARK(BM_Frame5000FlakesSize100Crystals100At1080p)->Arg(100)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameDefaults2160p)->Unit(benchmark::kMicrosecond);

}  // namespace
