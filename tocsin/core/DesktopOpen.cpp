#include "core/DesktopOpen.h"

#include <unistd.h>

#include <filesystem>

namespace langyu::tocsin {

void openAsDoubleClick(platform::Launcher& launcher, const std::string& path, const platform::Argv& programArguments) {
  std::error_code error;
  const bool program = std::filesystem::is_regular_file(path, error) && ::access(path.c_str(), X_OK) == 0;
  if (!program) {
    (void)launcher.open(path);
    return;
  }
  platform::Argv argv{path};
  argv.insert(argv.end(), programArguments.begin(), programArguments.end());
  (void)launcher.start(argv, platform::WindowState::Normal);
}

}  // namespace langyu::tocsin
