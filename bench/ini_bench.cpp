// Cost of one settings read and one settings write on a file of 100 keys, as
// the windows do them: straight from and to the file, nothing cached.
#include <benchmark/benchmark.h>

#include "ini/ProfileFile.h"
#include "testsupport/TempDir.h"

namespace {

std::string makeSettingsFile(const langyu::testing::TempDir& dir) {
  const std::string path = dir.file("save.ini");
  for (int section = 1; section <= 4; ++section) {
    for (int key = 0; key < 25; ++key) {
      (void)langyu::ini::writeProfileString(path, "Skin" + std::to_string(section), "key" + std::to_string(key),
                                            "value " + std::to_string(key * 37));
    }
  }
  return path;
}

void BM_ReadOneKeyOf100(benchmark::State& state) {
  langyu::testing::TempDir dir;
  const std::string path = makeSettingsFile(dir);
  for (auto _ : state) {
    benchmark::DoNotOptimize(langyu::ini::readProfileString(path, "skin4", "KEY24", 20));
  }
}
BENCHMARK(BM_ReadOneKeyOf100);

void BM_WriteOneKeyOf100(benchmark::State& state) {
  langyu::testing::TempDir dir;
  const std::string path = makeSettingsFile(dir);
  int n = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(langyu::ini::writeProfileString(path, "Skin2", "key12", std::to_string(n++)));
  }
}
BENCHMARK(BM_WriteOneKeyOf100)->Unit(benchmark::kMicrosecond);

}  // namespace
