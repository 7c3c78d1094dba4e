#pragma once
// The slide show of one window, the screen saver's Form1 or the settings'
// preview Tform6: its hidden state holders, its timers and its handlers.
// The window around it only carries input here and frames to the screen.
//
// Timer1 (the picture tick) picks the next picture and style and starts the
// picture's loading; the transition starts when the picture is decoded and
// fitted, off this thread (an unreadable picture is skipped and the one
// before runs through the transition), and Timer2 then waits. Timer4 checks
// the music a second after the player reports. The exit timers are those of
// ExitLogic.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>

#include "IniSettings.h"
#include "app/ExitLogic.h"
#include "app/FormTimer.h"
#include "picshow/PicShow.h"
#include "picshow/ShowRandom.h"
#include "show/PictureLoading.h"
#include "show/SlideScheduler.h"

namespace langyu::platform {
class AudioPlayer;
}

namespace langyu::lumora {

// What the show asks of its window.
class ShowWindow {
 public:
  virtual ~ShowWindow() = default;
  virtual void closeWindow() = 0;  // closes it; the window then calls FormClose()
  virtual void maximize() = 0;
  virtual void setCursorHidden(bool hidden) = 0;
  virtual bool shown() const = 0;
};

struct ShowVariant {
  QStringList masks;
  ExitRules exit;
  bool musicCheckWhileHidden = true;  // the screen saver's check runs whatever; the preview's only while shown
  bool closingStopsMusic = false;
  bool closingStopsPictures = false;  // the hidden preview rests
  IniOverrides settings;  // stand in for scr.ini's values (the saver's command-line options)

  static ShowVariant screenSaver(IniOverrides settings = {});
  static ShowVariant preview();
};

class ShowForm : public QObject {
  Q_OBJECT

 public:
  // The picture tick asks for 1 ms, which the original platform gives at its
  // timer resolution: 64 ticks a second.
  static constexpr int kPictureTickMs = 16;
  static constexpr int kMusicCheckMs = 1000;

  ShowForm(ShowVariant variant, QString programFolder, ShowWindow& window, platform::AudioPlayer& player,
           ShowRandom& random, QObject* parent = nullptr);
  ~ShowForm() override;

  // The picture area, made once the window knows its size. Frames come to
  // `onFrame` on the animation thread.
  void setArea(int width, int height, PicShow::FrameCallback onFrame);
  // Stops the animation (before whatever receives the frames goes away).
  void dropArea();
  PicShow* picShow() { return picShow_.get(); }

  // Handlers.
  void FormActivate();
  void FormClose();
  void FormKeyDown();
  void PicShow1MouseMove();
  void PicShow1MouseDown();
  void Timer1Timer();
  void Timer2Timer();
  void Timer4Timer();
  void MediaPlayer1Notify();

  // The settings window's 预览: the exit marker set, Timer3 and Timer5 off.
  void restoreExitMarker();

  // The state holders, for the windows and the tests.
  const QString& pictureFolderText() const { return edit1_; }  // Edit1
  const QStringList& pictureList() const { return memo1_; }    // Memo1
  const SlideScheduler& scheduler() const { return scheduler_; }
  int songNumber() const { return songNumber_; }
  bool timer1Enabled() const { return timer1_.enabled(); }
  bool timer2Enabled() const { return timer2_.enabled(); }
  int timer2Interval() const { return timer2_.interval(); }
  bool timer4Enabled() const { return timer4_.enabled(); }
  PictureFit fit() const { return fit_; }
  const ExitLogic& exitLogic() const { return exit_; }

 signals:
  // A transition has started with the picture at this path (empty when the
  // picture was missing or unreadable and the previous one runs again).
  void transitionStarted(const QString& path, int style);

 private:
  QString picturePath(const QString& line) const;
  void pictureLoaded(const PictureLoader::Loaded& loaded);
  void startTransition(const QString& path);
  // Plays the file; false (with Timer4 on, so that the next check moves on)
  // when the player cannot open it.
  bool playSong(const QString& path);
  void mouseEvent(ExitLogic::Mouse kind);
  void scheduleExitTimers();
  ExitLogic::Time now() const;

  const ShowVariant variant_;
  const QString programFolder_;
  ShowWindow& window_;
  platform::AudioPlayer& player_;
  ShowRandom& random_;

  std::optional<IniSettings> settings_;
  QString edit1_;
  QStringList memo1_;
  SlideScheduler scheduler_;
  int songNumber_ = 0;
  PictureFit fit_;
  int areaWidth_ = 0;
  int areaHeight_ = 0;
  std::uint64_t awaitedTicket_ = 0;  // the picture whose transition comes next; 0: none

  FormTimer timer1_;
  FormTimer timer2_;
  FormTimer timer4_;
  ExitLogic exit_;
  QTimer exitTimers_;
  QElapsedTimer clock_;

  std::unique_ptr<PicShow> picShow_;
  PictureLoader loader_;  // last: its thread may call back until it is joined
};

}  // namespace langyu::lumora
