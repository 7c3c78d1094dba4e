// The save.ini delivered with Clock: every key the start-up and the faces
// read, with the first values of a fresh installation, as Clock's settings
// describe them. It is written through the same INI engine the programs use,
// so it is code page 936 on disk and formatted exactly as they would write it.

#include <filesystem>
#include <stdexcept>
#include <string>

#include "clock/ClockData.h"
#include "files/FileAccess.h"
#include "ini/ProfileFile.h"
#include "settings/SaveIni.h"

namespace langyu::assets::clock {

void writeSettingsFile(OutputFolder& out) {
  // Built key by key in a scratch file, then put in place in one step.
  const std::filesystem::path scratch = out.pathOf(".save.ini.building");
  std::filesystem::remove(scratch);
  for (const auto& [key, value] : langyu::clock::saveini::deliveredSaveIni()) {
    const Outcome<void> written =
        ini::writeProfileString(scratch.string(), std::string(key.section), std::string(key.name), value);
    if (!written) {
      std::filesystem::remove(scratch);
      throw std::runtime_error("cannot write " + scratch.string() + ": " + written.failure().reason());
    }
  }
  const auto bytes = files::readWholeFile(scratch.string());
  std::filesystem::remove(scratch);
  if (!bytes) throw std::runtime_error("cannot read back " + scratch.string());
  out.write("save.ini", *bytes);
}

}  // namespace langyu::assets::clock
