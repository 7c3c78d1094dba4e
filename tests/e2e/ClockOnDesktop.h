#pragma once
// What Clock's end-to-end suites share: Clock in a private program folder on
// a private display, its save.ini written and read through the settings
// schema, the analog face placed where the suites click it, and the lookups
// they all make. A suite's fixture derives from this and from its gtest base.

#include <QPoint>
#include <QString>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "harness/Desktop.h"
#include "harness/ProgramFolder.h"
#include "harness/RunningProgram.h"
#include "harness/WindowInspector.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"
#include "testsupport/VirtualDisplay.h"

namespace langyu::e2e {

class ClockOnDesktop {
 public:
  // Where face 1, the analog face (129 x 129 pixels), is placed, and its centre.
  static constexpr QPoint kFaceAt{200, 100};
  static constexpr QPoint kFaceCentre{264, 164};
  static constexpr const char* kStartTime = "2026-12-15 10:08:30";

 protected:
  explicit ClockOnDesktop(VirtualDisplay::Options options = {});

  void set(const clock::saveini::Key& key, const QString& value);
  QString get(const clock::saveini::Key& key);
  // Face `number`'s place in pixels (save.ini keeps twips).
  void placeFace(int number, QPoint at);

  void startClock(const std::string& fakeNow = kStartTime);
  // The mapped window with this title (of this process, when `pid` is given),
  // once it appears; nothing when it does not.
  std::optional<WindowInfo> waitForWindow(const std::string& title, long pid = 0);
  // The face's pop-up menu opened with the right button, the pointer moved
  // off the face so that hovering does not change the menu's choice. False
  // when the menu did not show. `faceCentre` is where the face is pressed.
  bool openFaceMenu(QPoint faceCentre = kFaceCentre);
  static bool logHas(const std::filesystem::path& log, const std::string& text);

  VirtualDisplay display_;
  ProgramFolder folder_;
  WindowInspector inspector_{display_};
  Desktop desktop_{display_};
  clock::CIniFile ini_;
  std::unique_ptr<RunningProgram> clock_;
};

}  // namespace langyu::e2e
