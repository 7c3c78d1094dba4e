#pragma once
// The user settings dialog "用户设置:" with the pages "图片设置" (picture
// order and fit), "效果设置" (transition order, reverse, clearing, speed and
// time) and "音效设置" (the music list with 插入, 播放, 清空, 删除 and 循环),
// and the buttons "退 出" and "确 定".
//
// Each time it is shown the option controls are set from scr.ini; the music
// list is filled by the main window before it shows the dialog (open()) and
// kept while the dialog is hidden. 确定 writes the options, then the music
// list (old keys deleted first), and hides the dialog; 退出 hides it and
// writes nothing. Hiding it stops a song it plays.

#include <memory>

#include <QWidget>

#include "config/MusicList.h"
#include "config/SettingsServices.h"
#include "config/UserOptions.h"

class QButtonGroup;
class QCheckBox;
class QPushButton;
class QTabWidget;

namespace langyu::platform {
class AudioPlayer;
}

namespace langyu::lumora {

class MusicListBox;
class SpinEdit;

class TForm3 : public QWidget {
  Q_OBJECT

 public:
  TForm3(QString settingsPath, const SettingsServices& services, QWidget* parent = nullptr);
  ~TForm3() override;

  // 用户设置 in the main window: 循环 from `cyc` (default 1), the music list
  // refreshed from the file, then the dialog shown.
  void open();
  // Stops and closes the player when a song plays.
  void stopMusic();
  bool isPlayingMusic() const;

  const MusicList& musicList() const { return music_; }

  // Controls, by their names.
  QTabWidget* pageControl1() const { return pages_; }
  QButtonGroup* radioGroup1() const { return pictureOrder_; }
  QButtonGroup* radioGroup2() const { return styleOrder_; }
  QButtonGroup* radioGroup3() const { return fit_; }
  QCheckBox* checkBox1() const { return loop_; }
  QCheckBox* checkBox2() const { return reverse_; }
  QCheckBox* checkBox3() const { return clearBefore_; }
  SpinEdit* spinEdit1() const { return seconds_; }
  SpinEdit* spinEdit2() const { return speed_; }
  MusicListBox* listBox1() const { return list_; }
  QPushButton* button(int number) const;  // Button1 to Button4
  QPushButton* bitBtn1() const { return cancel_; }
  QPushButton* bitBtn2() const { return ok_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  // Enter presses 确定 and Escape 退出, as in a dialog.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QWidget* buildPicturePage();
  QWidget* buildEffectPage();
  QWidget* buildMusicPage();

  void FormActivate();
  void SpinEdit1Change(const QString& text);
  void SpinEdit2Change(const QString& text);
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void ListBoxPicked(int selectedIndex);
  void BitBtn1Click();
  void BitBtn2Click();

  ShowOptionControls optionControls() const;
  void showOptionControls(const ShowOptionControls& controls);
  void showMusicList();
  void message(const QString& text);

  const QString settingsPath_;
  const SettingsServices& services_;
  MusicList music_;
  std::unique_ptr<platform::AudioPlayer> player_;

  QTabWidget* pages_ = nullptr;
  QButtonGroup* pictureOrder_ = nullptr;
  QButtonGroup* styleOrder_ = nullptr;
  QButtonGroup* fit_ = nullptr;
  QCheckBox* loop_ = nullptr;
  QCheckBox* reverse_ = nullptr;
  QCheckBox* clearBefore_ = nullptr;
  SpinEdit* seconds_ = nullptr;
  SpinEdit* speed_ = nullptr;
  MusicListBox* list_ = nullptr;
  QPushButton* buttons_[4] = {};
  QPushButton* cancel_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace langyu::lumora
