#pragma once
// What a slot starts when its minute comes, by its action code:
//   0 闹铃提示  the tip strip with the slot's tip text (when it has one), and its
//              music when its path names an existing file
//   1 2 3      the 15-second countdown before shutting down, logging off or restarting
//   4 运行程序  the slot's path, when it has one
//   5 运行屏保  the screen-saver file scr/scr.scr in the program folder
// A code outside 0 to 5 starts nothing.
//
// A late slot (`missed`) is never carried out: a reminder shows its strip with
// the minute it was due ("错过的闹铃 9:05：开会") and plays its music as on
// time; every other action is only named to the user with that minute.

#include <QString>

#include "core/AlarmStore.h"

namespace langyu::tocsin {

// The screen-saver file of action 5, relative to the program folder.
inline constexpr const char* kScreenSaverFile = "scr/scr.scr";

class AlarmEffects {
 public:
  virtual ~AlarmEffects() = default;
  virtual void showTip(const QString& text) = 0;
  virtual void playMusic(const QString& path) = 0;
  virtual void startCountdown(AlarmAction action) = 0;
  virtual void runProgram(const QString& path) = 0;
  virtual void runScreenSaver() = 0;
  // A late alarm's message; the user reads it when they come back.
  virtual void tellMissed(const QString& text) = 0;
};

// `today` tells whether a late alarm's minute is named with its date.
void startAlarm(const FiredAlarm& fired, AlarmEffects& effects, const QDate& today);

}  // namespace langyu::tocsin
