#pragma once
// The alarm program: its clockwork, which runs the check timers and fires the
// slots, the reminders' music, and its windows: the desk icon window (the
// main window), the editor, the countdown and the tip strip, created hidden
// but for the desk icon. A due slot's action goes to the strip and the
// music, the countdown, or the launcher.

#include "core/ActiveForm.h"
#include "core/AlarmActions.h"
#include "core/AlarmClockwork.h"
#include "core/ReminderMusic.h"
#include "platform/TimeSource.h"
#include "windows/TForm1.h"
#include "windows/TForm12.h"
#include "windows/TForm13.h"
#include "windows/TForm14.h"
#include "windows/TocsinServices.h"

namespace langyu::tocsin {

class TocsinProgram final : public AlarmEffects {
 public:
  explicit TocsinProgram(const TocsinServices& services);

  // Shows the desk icon window, which arms the slots the store holds as set.
  void start();

  AlarmClockwork& clockwork() { return clockwork_; }
  TForm1& deskIcon() { return form1_; }
  TForm12& editor() { return form12_; }
  TForm13& countdown() { return form13_; }
  TForm14& tipStrip() { return form14_; }

  void showTip(const QString& text) override;
  void playMusic(const QString& path) override;
  void startCountdown(AlarmAction action) override;
  void runProgram(const QString& path) override;
  void runScreenSaver() override;
  void tellMissed(const QString& text) override;

 private:
  TocsinServices services_;
  ActiveForm activeForm_;
  ReminderMusic music_;
  AlarmClockwork clockwork_;
  TForm12 form12_;
  TForm13 form13_;
  TForm14 form14_;
  TForm1 form1_;
  platform::ClockJumpWatch wakes_;  // resume and clock changes: late slots are told at once
};

}  // namespace langyu::tocsin
