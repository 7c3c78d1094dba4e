#pragma once
// What the settings windows ask of the desktop: a beep, message boxes, the
// music file chooser, a media player and the preview window. The program
// uses the real ones (defaultSettingsServices); tests record them.

#include <functional>
#include <memory>
#include <optional>

#include <QString>

class IniWriteError;
class QWidget;

namespace langyu::platform {
class AudioPlayer;
}

namespace langyu::lumora {

struct SettingsServices {
  std::function<void()> beep;
  // A message box with the program's title and one 确定 button.
  std::function<void(QWidget* owner, const QString& text)> showMessage;
  // The file-open dialog for music; nothing when the user cancels.
  std::function<std::optional<QString>(QWidget* owner)> chooseMusicFile;
  std::function<std::unique_ptr<platform::AudioPlayer>()> makePlayer;
  // Shows the preview show (预览); the settings windows stay as they are.
  std::function<void(QWidget* owner)> showPreview;
};

// Beep and message boxes of Qt, the file-open dialog with the filter
// "Music files(*.mid *.wav *.mp3)|*.mid;*.wav;*.mp3|All files(*.*)|*.*", the
// suite's audio player (audio log honoured), and `showPreview` as given (an
// empty one makes 预览 do nothing).
SettingsServices defaultSettingsServices(std::function<void(QWidget* owner)> showPreview = {});

// A write to scr.ini that the file refused: its message ("Unable to write to
// <path>") in a message box, and the reason on standard error.
void reportRefusedWrite(const SettingsServices& services, QWidget* owner, const IniWriteError& error);

}  // namespace langyu::lumora
