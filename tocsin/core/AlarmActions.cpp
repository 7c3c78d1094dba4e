/*
 * Carries out a fired alarm through AlarmEffects, on one of two paths. An alarm on time starts its
 * action; a late one goes to tellLate(), which only informs the user, with music for a reminder.
 */
#include "core/AlarmActions.h"

#include <QFileInfo>

#include "core/DateTimeText.h"

namespace langyu::tocsin {
namespace {

void playIfItExists(const std::optional<QString>& path, AlarmEffects& effects) {
  if (path && QFileInfo(*path).isFile()) effects.playMusic(*path);
}

// `fired.missed` must be set, as it is read unchecked here; startAlarm() tests it first.
void tellLate(const FiredAlarm& fired, AlarmAction action, AlarmEffects& effects, const QDate& today) {
  const std::string when = DateTimeText::minute(*fired.missed, today).toStdString();
  if (action == AlarmAction::Remind) {
    // Stays unset when the slot has no tip, so that missedReminderText() can tell this from an
    // empty one.
    std::optional<std::string> tip;
    if (fired.tip) tip = fired.tip->toStdString();
    effects.showTip(QString::fromStdString(missedReminderText(when, tip)));
    playIfItExists(fired.path, effects);
    return;
  }
  effects.tellMissed(QString::fromStdString(missedActionText(when, action)));
}

}  // namespace

void startAlarm(const FiredAlarm& fired, AlarmEffects& effects, const QDate& today) {
  const auto action = fired.action();
  if (!action) return;
  // Must come before the switch: otherwise a shutdown missed hours ago would start its countdown
  // now.
  if (fired.missed) {
    tellLate(fired, *action, effects, today);
    return;
  }
  switch (*action) {
    case AlarmAction::Remind:
      if (fired.tip) effects.showTip(*fired.tip);  // an empty text shows an empty strip
      playIfItExists(fired.path, effects);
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
