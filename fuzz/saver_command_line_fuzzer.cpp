// Feeds arbitrary command lines to both savers' command-line readers: the
// screen-saver form and the daemon's form with its run settings. Nothing
// crashes, a window is named only where the form carries one, the run
// settings stay inside their ranges, and every scr.ini value reads from what
// the command line put in its place.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "CommandLineSettings.h"
#include "IniSettings.h"
#include "ScrIni.h"
#include "app/CommandLine.h"
#include "shell/CommandLine.h"
#include "shell/CommandLineSettings.h"
#include "sim/FrostSettings.h"

using namespace langyu;
using frostfall::FrostSettings;
using frostfall::SaverCommand;
using frostfall::SaverMode;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Arguments are separated by NUL bytes, as the kernel hands them over; a
  // first argument starting with '=' is $XSCREENSAVER_WINDOW instead.
  std::vector<std::string> arguments(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0) {
      arguments.emplace_back();
    } else {
      arguments.back() += static_cast<char>(data[i]);
    }
  }
  std::optional<std::string> window;
  if (!arguments.front().empty() && arguments.front().front() == '=') {
    window = arguments.front().substr(1);
    arguments.erase(arguments.begin());
  }

  const SaverCommand command = frostfall::parseCommandLine(arguments, window);
  if (command.mode == SaverMode::Refused && command.window != 0) std::abort();
  FrostSettings settings;
  frostfall::applyCommandLineSettings(arguments, settings);
  FrostSettings inRange = settings;
  inRange.clamp();
  if (inRange != settings) std::abort();

  const lumora::LumoraCommand show = lumora::parseCommandLine(arguments, window);
  if (show.mode != lumora::LumoraMode::ShowInWindow && show.window != 0) std::abort();
  const IniOverrides overrides = lumora::commandLineSettings(arguments, QStringLiteral("/home/fuzz"));
  // No file: every value comes from the command line or is the default.
  const IniSettings stored(QStringLiteral("/nonexistent/scr.ini"), overrides);
  lumora::scrini::forEachEntry([&](const auto& entry) {
    (void)lumora::scrini::showValue(stored, entry);
    if (entry.dialog) (void)lumora::scrini::dialogValue(stored, entry);
  });
  const int interval = lumora::scrini::showValue(stored, lumora::scrini::kInterval);
  if (overrides.find(QStringLiteral("sys"), QStringLiteral("3")) && (interval < 1000 || interval > 86400000)) {
    std::abort();
  }
  return 0;
}
