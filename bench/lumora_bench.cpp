// Lumora's image show and pictures at 1920 x 1080:
// - every transition style (0 to 150): the time of each frame at the show's
//   default step of 6 % (17 frames a transition), the worst frame, and the
//   work done once when a transition starts;
// - decoding twelve 12-megapixel JPEG photos into thumbnails (one settings
//   page) with DCT scaling, and without it for comparison;
// - decoding a 24-megapixel photo and fitting it to the screen, as the
//   loader does before a transition.
// After the runs, a summary gives the median and the worst frame time over
// all styles.
//
//   build/bench/lumora_bench                        (everything, about a minute)
//   build/bench/lumora_bench --benchmark_filter=Thumbnails
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "imaging/PictureLoader.h"
#include "imaging/tests/TestPictures.h"
#include "picshow/Transition.h"
#include "picshow/TransitionStyles.h"
#include "show/PictureLoading.h"

namespace {

using namespace langyu;
using Clock = std::chrono::steady_clock;

constexpr int kW = 1920, kH = 1080, kStep = 6;

// A smooth picture with some detail, different for each salt.
pixels::Raster photo(int w, int h, std::uint32_t salt) {
  pixels::Raster r(w, h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint32_t red = (x * 255 / w + salt) & 0xFF, green = (y * 255 / h + salt * 3) & 0xFF;
      const std::uint32_t blue = ((x ^ y) + salt * 7) & 0xFF;
      r.setPixel(x, y, 0xFF000000u | red << 16 | green << 8 | blue);
    }
  }
  return r;
}

struct StyleTimes {
  double meanMs = 0;
  double worstMs = 0;
  double setupMs = 0;
};
std::map<int, StyleTimes>& results() {
  static std::map<int, StyleTimes> table;
  return table;
}

void BM_StyleFrame(benchmark::State& state) {
  static const pixels::Raster from = photo(kW, kH, 0), to = photo(kW, kH, 90);
  const int style = static_cast<int>(state.range(0));
  pixels::Raster frame = from;
  std::unique_ptr<lumora::Transition> transition;
  int done = 100;
  double worst = 0, total = 0, setup = 0;
  int frames = 0, transitions = 0;
  for (auto _ : state) {
    if (done >= 100) {
      frame = from;
      const auto start = Clock::now();
      transition = std::make_unique<lumora::Transition>(from, to, style);
      setup += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      ++transitions;
      done = 0;
    }
    done = std::min(done + kStep, 100);
    const auto start = Clock::now();
    const auto& changed = transition->drawFrame(done, frame.view());
    benchmark::DoNotOptimize(changed.data());
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    state.SetIterationTime(ms / 1000);
    worst = std::max(worst, ms);
    total += ms;
    ++frames;
  }
  const StyleTimes times{total / frames, worst, setup / transitions};
  results()[style] = times;
  state.counters["worst_ms"] = times.worstMs;
  state.counters["setup_ms"] = times.setupMs;
  state.SetLabel(std::string(lumora::transitionStyleName(style).family) + ": " +
                 std::string(lumora::transitionStyleName(style).name));
}
// Three whole transitions of 17 frames each.
BENCHMARK(BM_StyleFrame)->DenseRange(0, lumora::kTransitionStyleCount)->Iterations(51)->UseManualTime()->Unit(
    benchmark::kMillisecond);

// Twelve different 12-megapixel photos (4000 x 3000), made once.
const std::vector<imaging::testing::Bytes>& twelvePhotos() {
  static const std::vector<imaging::testing::Bytes> photos = [] {
    std::vector<imaging::testing::Bytes> list;
    for (std::uint32_t k = 0; k < 12; ++k) {
      list.push_back(imaging::testing::encodeJpeg({.width = 4000, .height = 3000, .pixel = [k](int x, int y) {
        return 0xFF000000u | ((x / 8 + k * 20) & 0xFF) << 16 | ((y / 6 + k * 40) & 0xFF) << 8 | ((x ^ y) & 0xFF);
      }}));
    }
    return list;
  }();
  return photos;
}

// One settings page: twelve thumbnails of 105 x 81, each shrunk with its
// proportions kept.
void decodeThumbnails(benchmark::State& state, bool dctScaling) {
  const auto& photos = twelvePhotos();
  imaging::DecodeOptions options;
  if (dctScaling) {
    options.atLeast = imaging::PixelSize{105, 81};
    options.eitherSide = true;
  }
  for (auto _ : state) {
    for (const auto& bytes : photos) {
      const Outcome<imaging::Picture> picture = imaging::decodePicture(bytes, options);
      if (!picture) state.SkipWithError(picture.failure().reason().c_str());
      const pixels::Raster cell = lumora::fitPicture(picture.value(), 105, 81, {true, true, true});
      benchmark::DoNotOptimize(cell.row(0));
    }
  }
  state.counters["decoded_width"] = dctScaling ? 500 : 4000;
}
void BM_TwelveThumbnailsFrom12MegapixelJpegs(benchmark::State& state) { decodeThumbnails(state, true); }
void BM_TwelveThumbnailsFrom12MegapixelJpegsWithoutDctScaling(benchmark::State& state) {
  decodeThumbnails(state, false);
}
BENCHMARK(BM_TwelveThumbnailsFrom12MegapixelJpegs)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwelveThumbnailsFrom12MegapixelJpegsWithoutDctScaling)->Iterations(2)->Unit(benchmark::kMillisecond);

// A 24-megapixel photo (6000 x 4000) decoded and fitted to the screen, for
// each fit: own size (decoded whole), proportions kept, stretched.
void BM_Fit24MegapixelPhotoToScreen(benchmark::State& state) {
  static const imaging::testing::Bytes bytes = imaging::testing::encodeJpeg(
      {.width = 6000, .height = 4000, .pixel = [](int x, int y) {
         return 0xFF000000u | ((x / 16) & 0xFF) << 16 | ((y / 12) & 0xFF) << 8 | ((x ^ y) & 0xFF);
       }});
  const lumora::PictureFit fits[] = {{false, false, true}, {true, true, true}, {true, false, true}};
  const lumora::PictureFit fit = fits[state.range(0)];
  imaging::DecodeOptions options;
  if (fit.stretch) {
    options.atLeast = imaging::PixelSize{kW, kH};
    options.eitherSide = fit.stretchFine;
  }
  for (auto _ : state) {
    const Outcome<imaging::Picture> picture = imaging::decodePicture(bytes, options);
    const pixels::Raster screen = lumora::fitPicture(picture.value(), kW, kH, fit);
    benchmark::DoNotOptimize(screen.row(0));
  }
}
BENCHMARK(BM_Fit24MegapixelPhotoToScreen)->DenseRange(0, 2)->ArgName("fit")->Unit(benchmark::kMillisecond);

void printSummary() {
  if (results().empty()) return;
  std::vector<std::pair<double, int>> means, worsts, setups;
  for (const auto& [style, t] : results()) {
    means.emplace_back(t.meanMs, style);
    worsts.emplace_back(t.worstMs, style);
    setups.emplace_back(t.setupMs, style);
  }
  std::sort(means.begin(), means.end());
  std::sort(worsts.begin(), worsts.end());
  std::sort(setups.begin(), setups.end());
  auto median = [](const std::vector<std::pair<double, int>>& v) { return v[v.size() / 2].first; };
  std::printf("\nTransition frames at %dx%d, step %d %%, %zu styles:\n", kW, kH, kStep, results().size());
  std::printf("  mean frame time: median %.2f ms, slowest style %d (%.2f ms)\n", median(means), means.back().second,
              means.back().first);
  std::printf("  worst single frame: median over styles %.2f ms, worst %.2f ms (style %d)\n", median(worsts),
              worsts.back().first, worsts.back().second);
  std::printf("  work when a transition starts: median %.2f ms, most %.2f ms (style %d)\n", median(setups),
              setups.back().first, setups.back().second);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  printSummary();
  return 0;
}
