// Cost of the registry store on hives of 1,000, 10,000 and 100,000 keys: one
// parse of the hive text, one value read through a key (a parse of the file
// as it is now) and one alarm save (seven values in one rewrite).
#include <benchmark/benchmark.h>

#include <string>

#include "registry/HiveText.h"
#include "registry/RegistryKey.h"
#include "testsupport/TempDir.h"

namespace {

using namespace langyu::registry;

// Builds a synthetic hive text and times work on it at three sizes. The parse benchmark works on
// the string in memory, while the read and save benchmarks first write it to a temporary folder
// and open the alarm key there through RegistryKey. Building the text, writing the file and
// opening the key come before the timed loops. This path has to name the same key as the last
// section of the generated text, without the root, because the key is opened with OpenExisting.
constexpr const char* kAlarmKey = "Control Panel\\Desktop\\Dizir2";

// `keys` keys of two values each, the alarm key among them.
std::string hiveText(int keys) {
  std::string text = "REGEDIT4\r\n\r\n";
  for (int i = 0; i < keys; ++i) {
    text += "[HKEY_CURRENT_USER\\Software\\Vendor" + std::to_string(i % 97) + "\\Program\\Key" + std::to_string(i) +
            "]\r\n\"Name\"=\"value " + std::to_string(i) + "\"\r\n\"Count\"=dword:0000002a\r\n\r\n";
  }
  // The alarm key comes last, after all the filler keys, so a hive for 1000 holds 1001 sections.
  text += "[HKEY_CURRENT_USER\\Control Panel\\Desktop\\Dizir2]\r\n\"mt1\"=\"RUN\"\r\n\"mt1s3\"=dword:00000000\r\n\r\n";
  return text;
}

void BM_ParseHive(benchmark::State& state) {
  const std::string text = hiveText(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(parseHive(text, "HKEY_CURRENT_USER"));
  // Bytes per run times the number of runs, which adds a throughput figure that can be compared
  // across the sizes.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ParseHive)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_ReadOneValue(benchmark::State& state) {
  // Declared before the key, so the folder is destroyed after it.
  langyu::testing::TempDir dir;
  dir.write("HKEY_CURRENT_USER.reg", hiveText(static_cast<int>(state.range(0))));
  RegistryKey key(HiveLocations::inFolder(dir.path().string()));
  if (const auto opened = key.open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::Read); !opened) {
    // Reports the reason and leaves before the loop, so a key that did not open is never timed.
    state.SkipWithError(opened.failure().reason().c_str());
    return;
  }
  // The name is asked in capitals, while the hive text holds it as mt1.
  for (auto _ : state) benchmark::DoNotOptimize(key.readString("MT1"));
}
BENCHMARK(BM_ReadOneValue)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SaveAnAlarm(benchmark::State& state) {
  langyu::testing::TempDir dir;
  dir.write("HKEY_CURRENT_USER.reg", hiveText(static_cast<int>(state.range(0))));
  RegistryKey key(HiveLocations::inFolder(dir.path().string()));
  if (const auto opened = key.open(Hive::CurrentUser, kAlarmKey, OpenMode::OpenExisting, Access::ReadWrite); !opened) {
    state.SkipWithError(opened.failure().reason().c_str());
    return;
  }
  int n = 0;
  for (auto _ : state) {
    // Runs from 7:10 to 7:59 and starts again at the 51st save: consecutive saves differ, yet the
    // text keeps its length.
    const std::string minute = "7:" + std::to_string(10 + n++ % 50);
    benchmark::DoNotOptimize(key.writeValues(ValueBatch()
                                                 .integer("Flag", 1)
                                                 .string("mt1", "RUN")
                                                 .string("mt1s1", "2026/3/8")
                                                 .string("mt1s2", minute)
                                                 .integer("mt1s3", 0)
                                                 .string("mt1s4", "请注意，闹铃时间到了！")
                                                 .string("mt1s5", "")));
  }
}
BENCHMARK(BM_SaveAnAlarm)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
