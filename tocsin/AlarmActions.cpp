/*
 * Turns a fired alarm's action into calls on the AlarmEffects interface: a reminder may cause two,
 * a tip and music, the others at most one.
 */
#include "AlarmActions.h"

#include <QFileInfo>

namespace langyu::tocsin {

void startAlarm(const FiredAlarm& fired, AlarmEffects& effects) {
  const auto action = fired.action();
  if (!action) return;
  switch (*action) {
    case AlarmAction::Remind:
      if (fired.tip) effects.showTip(*fired.tip);  // an empty text shows an empty strip
      // A missing file or a folder is passed over silently, and the tip still shows.
      if (fired.path && QFileInfo(*fired.path).isFile()) effects.playMusic(*fired.path);
      return;
    case AlarmAction::ShutDown:
    case AlarmAction::LogOff:
    case AlarmAction::Restart:
      effects.startCountdown(*action);
      return;
    case AlarmAction::RunProgram:
      if (fired.path) effects.runProgram(*fired.path);
      return;
    case AlarmAction::RunScreenSaver:
      effects.runScreenSaver();
      return;
  }
}

}  // namespace langyu::tocsin
