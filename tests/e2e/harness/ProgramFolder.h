#pragma once
// A private copy of the assembled program folder for one scenario, with the
// test switches pointing into a private folder: the registry, the "Windows
// folder" and the request logs of the programs started from it.

#include <QProcessEnvironment>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace langyu::testing {
class VirtualDisplay;
}

namespace langyu::e2e {

using langyu::testing::VirtualDisplay;

class ProgramFolder {
 public:
  // Copies `dist` (the build's program folder by default).
  explicit ProgramFolder(const std::filesystem::path& dist = LANGYU_E2E_DIST_DIR);
  ~ProgramFolder();
  ProgramFolder(const ProgramFolder&) = delete;
  ProgramFolder& operator=(const ProgramFolder&) = delete;

  const std::filesystem::path& root() const { return root_; }  // the program folder
  std::filesystem::path file(const std::string& relative) const { return root_ / relative; }

  std::filesystem::path registryDir() const { return work_ / "registry"; }
  std::filesystem::path systemDir() const { return work_ / "system"; }
  std::filesystem::path sessionLog() const { return work_ / "session.log"; }
  std::filesystem::path launchLog() const { return work_ / "launch.log"; }
  std::filesystem::path audioLog() const { return work_ / "audio.log"; }

  // Environment for a program on `display`, with every switch set; `fakeNow`
  // ("YYYY-MM-DD HH:MM:SS") sets the programs' clock when not empty.
  QProcessEnvironment environment(const VirtualDisplay& display, const std::string& fakeNow = {}) const;

  // Programs started from now on run without the launch-log switch, so they
  // really start and open what they are asked to (a test that puts stand-in
  // tools first on PATH).
  void withoutLaunchLog() { launchLog_ = false; }

  // The desktop's settings as the programs read them through GSettings (its
  // keyfile backend in the private home, never the user's own): `schemaPath`
  // such as "org/gnome/desktop/background", `value` in GVariant text form
  // ("'zoom'").
  void setDesktopSetting(const std::string& schemaPath, const std::string& key, const std::string& value);

  // Lines of a log (or any text file); empty when it does not exist yet.
  static std::vector<std::string> lines(const std::filesystem::path& file);

 private:
  std::filesystem::path work_;
  std::filesystem::path root_;
  bool launchLog_ = true;
  std::map<std::string, std::map<std::string, std::string>> desktopSettings_;
};

}  // namespace langyu::e2e
