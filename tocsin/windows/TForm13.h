#pragma once
// The countdown "时间到了" before a session action (shut down, log off,
// restart): a warning, a bar that fills in 15 seconds and "取  消". When the
// bar is full the editor closes and the action is asked for, again every
// second while the window stays open. "取  消" or the close button closes
// the window and empties the bar; the slot was deleted when it fired, so
// that alarm is over.

#include <QTimer>
#include <QWidget>

#include <functional>

#include "core/ActiveForm.h"
#include "core/AlarmModel.h"
#include "core/Countdown.h"
#include "platform/session/SessionActions.h"

class QLabel;
class QProgressBar;
class QPushButton;

namespace langyu::tocsin {

class CaptionBar;

class TForm13 : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 368;
  static constexpr int kHeight = 179;

  // `editor` is closed when the bar is full; `askForEnd` ends the program
  // after a failed privileged step.
  TForm13(platform::SessionControl& session, ActiveForm& activeForm, QWidget& editor, std::function<void()> askForEnd);

  // A due slot with a session action: remember it and show the window.
  void showCountdown(AlarmAction pending);

  AlarmAction pendingAction() const { return pending_; }
  int barPosition() const { return countdown_.position(); }

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FormActivate();
  void Timer1Timer();
  void XP_Button1Click();
  void FormClose();
  void requestPendingAction();

  ActiveForm& activeForm_;
  QWidget& editor_;
  platform::SessionActions actions_;
  Countdown countdown_;
  AlarmAction pending_ = AlarmAction::ShutDown;

  CaptionBar* captionBar_ = nullptr;
  QLabel* Label1_ = nullptr;
  QProgressBar* FlatProgressBar1_ = nullptr;
  QPushButton* XP_Button1_ = nullptr;
  QTimer Timer1{this};
};

}  // namespace langyu::tocsin
