#pragma once
// What the windows of the alarm program use of the outside world. main()
// fills it with the real services; the window tests with stand-ins.

#include <functional>
#include <memory>
#include <string>

namespace langyu::platform {
class AudioPlayer;
class Launcher;
class SessionControl;
class TimeSource;
}  // namespace langyu::platform

namespace langyu::tocsin {

class AlarmStore;
class TocsinDialogs;

struct TocsinServices {
  AlarmStore* store = nullptr;
  const platform::TimeSource* time = nullptr;
  platform::SessionControl* session = nullptr;
  platform::Launcher* launcher = nullptr;
  // Makes the player of the reminders' music at the first reminder with music,
  // so that an idle program carries no sound system.
  std::function<std::unique_ptr<platform::AudioPlayer>()> makePlayer;
  TocsinDialogs* dialogs = nullptr;
  std::string programFolder;           // the pictures, and the folder of the screen-saver file
  std::function<void()> endProgram;    // "退出", and a failed privileged step
};

}  // namespace langyu::tocsin
