/*
 * Gives a scenario its own temporary folder holding a copy of the programs, a home, a registry and
 * logs. environment() points programs at these paths on top of the display's session variables,
 * and setDesktopSetting() writes the settings file they find there. The destructor kills what
 * still runs from the copy before it deletes the folder.
 */
#include "ProgramFolder.h"

#include <signal.h>
#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "Desktop.h"
#include "testsupport/VirtualDisplay.h"

namespace fs = std::filesystem;

namespace langyu::e2e {

ProgramFolder::ProgramFolder(const fs::path& dist) {
  // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
  // real path.
  std::string pattern = (fs::temp_directory_path() / "langyu-e2e-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  work_ = pattern;
  root_ = work_ / "dist";
  fs::copy(dist, root_, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  fs::create_directories(registryDir());
  fs::create_directories(systemDir());
  fs::create_directories(work_ / "home" / ".config");
}

ProgramFolder::~ProgramFolder() {
  // Programs started by the programs under test (Clock starts Tocsin and OFF)
  // run in their own process groups; end every process running from this copy.
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator("/proc", ignored)) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    // The link cannot be read for a process that has just ended or belongs to another user; the
    // error code then makes the next line skip it.
    const fs::path exe = fs::read_symlink(entry.path() / "exe", ignored);
    // The added slash keeps a sibling such as "dist2" from matching "dist".
    if (!ignored && exe.string().rfind(root_.string() + "/", 0) == 0) ::kill(std::stoi(name), SIGKILL);
  }
  fs::remove_all(work_, ignored);
}

QProcessEnvironment ProgramFolder::environment(const VirtualDisplay& display, const std::string& fakeNow) const {
  auto env = sessionEnvironment(display);
  const auto set = [&](const char* name, const fs::path& value) {
    env.insert(name, QString::fromStdString(value.string()));
  };
  env.remove("QT_QPA_PLATFORM");  // real windows on the virtual display
  set("LANGYU_REGISTRY_DIR", registryDir());
  set("LANGYU_SYSTEM_DIR", systemDir());
  set("LANGYU_SESSION_LOG", sessionLog());
  if (launchLog_) {
    set("LANGYU_LAUNCH_LOG", launchLog());
  } else {
    // The calling environment may already have this variable, so leaving it unset here would not
    // be enough.
    env.remove("LANGYU_LAUNCH_LOG");
  }
  set("LANGYU_AUDIO_LOG", audioLog());
  set("HOME", work_ / "home");
  set("XDG_CONFIG_HOME", work_ / "home" / ".config");
  set("XDG_RUNTIME_DIR", work_);
  // This backend reads glib-2.0/settings/keyfile under XDG_CONFIG_HOME, the file
  // setDesktopSetting() writes.
  env.insert("GSETTINGS_BACKEND", "keyfile");
  if (fakeNow.empty()) {
    env.remove("LANGYU_FAKE_NOW");
  } else {
    env.insert("LANGYU_FAKE_NOW", QString::fromStdString(fakeNow));
  }
  return env;
}

void ProgramFolder::setDesktopSetting(const std::string& schemaPath, const std::string& key, const std::string& value) {
  // The map keeps earlier settings because the file is rewritten whole; setting the same key again
  // replaces its value.
  desktopSettings_[schemaPath][key] = value;
  const fs::path folder = work_ / "home" / ".config" / "glib-2.0" / "settings";
  fs::create_directories(folder);
  std::ofstream keyfile(folder / "keyfile", std::ios::trunc);
  for (const auto& [group, values] : desktopSettings_) {
    keyfile << "[" << group << "]\n";
    for (const auto& [name, text] : values) keyfile << name << "=" << text << "\n";
  }
}

std::vector<std::string> ProgramFolder::lines(const fs::path& file) {
  std::vector<std::string> result;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) result.push_back(line);
  return result;
}

}  // namespace langyu::e2e
