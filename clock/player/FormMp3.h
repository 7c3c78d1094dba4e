#pragma once
// FormMp3, the song player "点播机": a drive, a folder and a song are chosen in
// the lists; the song plays, and after it each following song of the list to
// the end of the list. The choice is kept in save.ini (section Mp3), so that
// the last song can play again when Clock starts.
//
// Controls carry their form names as object names ("Drive1", "Dir1", "File1",
// "Label1", "MediaPlayer1", "Stop", "Check1", "Command2", "Command3").
// "确定" hides the window and the music goes on; "停用" and the close button
// unload it, which ends the music.

#include <QWidget>

#include <memory>

#include "platform/audio/MediaTransport.h"
#include "player/CaptionScroll.h"
#include "settings/CIniFile.h"
#include "settings/SaveIni.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTimer;

namespace langyu::clock {
class DirListBox;
class DriveListBox;
class SongListBox;
class TransportBar;
}  // namespace langyu::clock

class FormMp3 : public QWidget {
 public:
  FormMp3(const QString& programFolder, std::unique_ptr<langyu::platform::MediaTransport> player,
          QWidget* parent = nullptr);
  ~FormMp3() override;

  // The window's load: settings, the saved song restored (and played when
  // auto-play is on), the caption timer made ready. The window stays hidden.
  void load();

  langyu::platform::MediaTransport& MediaPlayer1() { return *player_; }
  langyu::clock::DriveListBox* Drive1() const { return Drive1_; }
  langyu::clock::DirListBox* Dir1() const { return Dir1_; }
  langyu::clock::SongListBox* File1() const { return File1_; }
  QTimer* Timer1() const { return Timer1_; }

  // Handlers.
  void Drive1Change();
  void Dir1Change();
  void File1Click();
  void MediaPlayer1PlayStateChange();
  void StopClick();  // "下一首"
  void Check1Click();
  void Command2Click();  // "确定"
  void Command3Click();  // "停用"
  void Timer1Timer();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void createControls();
  QString setting(const langyu::clock::saveini::Key& key);
  void writeSetting(const langyu::clock::saveini::Key& key, const QString& value);
  void unload();

  QString programFolder_;
  langyu::clock::CIniFile ini_;
  std::unique_ptr<langyu::platform::MediaTransport> player_;
  langyu::clock::CaptionScroll scroll_;

  langyu::clock::DriveListBox* Drive1_;
  langyu::clock::DirListBox* Dir1_;
  langyu::clock::SongListBox* File1_;
  QLabel* Label1_;
  langyu::clock::TransportBar* transport_;
  QPushButton* Stop_;
  QCheckBox* Check1_;
  QPushButton* Command3_;
  QPushButton* Command2_;
  QTimer* Timer1_;
};
