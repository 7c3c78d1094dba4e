#pragma once
// Everything Form1 reaches outside itself, handed in by main() (the real
// services) or by a test (recording ones).

#include <QColor>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace langyu::platform {
class AudioPlayer;
class DesktopCommands;
class LaunchTableRunner;
class Launcher;
class MediaTransport;
class SessionAutostart;
class TimeSource;
}  // namespace langyu::platform

namespace langyu::clock {
struct FaceHost;
class FaceWindow;
}  // namespace langyu::clock

namespace langyu::clock {

// The dialogs of the panel. Messages never block the clock.
class PanelDialogs {
 public:
  virtual ~PanelDialogs() = default;

  // A message box with one OK button. While a box with the same text and
  // title is open, it is brought to the front instead of opening another.
  virtual void showMessage(const QString& text, const QString& title) = 0;

  enum class FileChoice { Chosen, Cancelled, Failed };
  struct FileAnswer {
    FileChoice choice = FileChoice::Cancelled;
    QString path;
  };
  // The file-open dialog, starting in `folder`.
  virtual FileAnswer chooseSoundFile(const QString& folder) = 0;

  // The colour dialog; nothing when it was cancelled.
  virtual std::optional<QColor> chooseColour(const QColor& initial) = 0;
};

// The talking clock: "speak now, style s" (0 male, 1 female). Returns at once.
class Announcer {
 public:
  virtual ~Announcer() = default;
  virtual void speakNow(int style) = 0;
};

using FaceFactory = std::function<std::unique_ptr<FaceWindow>(int faceNumber, FaceHost& host)>;

struct HostServices {
  QString programFolder;
  QString windowsFolder;
  QString programFile;  // full path of the running program file
  const platform::TimeSource* time = nullptr;
  platform::LaunchTableRunner* launches = nullptr;
  platform::Launcher* launcher = nullptr;  // web and mail addresses
  platform::DesktopCommands* desktop = nullptr;
  platform::AudioPlayer* mediaPlayer = nullptr;
  Announcer* talkingClock = nullptr;
  platform::SessionAutostart* autostart = nullptr;
  PanelDialogs* dialogs = nullptr;
  FaceFactory createFace;
  // Whether the desktop shows tray icons now (GNOME shows none without an
  // extension); unset means it does.
  std::function<bool()> trayAvailable;
  // The song player's media player, made each time its window loads.
  std::function<std::unique_ptr<platform::MediaTransport>()> makeSongTransport;
};

}  // namespace langyu::clock
