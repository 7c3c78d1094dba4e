#pragma once
// What a double click on a face does: the thirteen choices of "双击时钟运行动作:",
// stored as their index in Settings/DblClick.

#include <QStringList>

#include <optional>

#include "host/LaunchCommands.h"

namespace langyu::clock {

// The items of the combo box, index 0 to 12.
const QStringList& doubleClickItems();

enum class DoubleClickAction {
  Nothing,
  Launch,        // a launch of the table
  Stopwatch,     // the stopwatch window
  CalendarPage,  // the calendar page
  WorldTimePage,
  SpeakMale,
  SpeakFemale,
  Timetable,  // the course timetable window
};

struct DoubleClickChoice {
  DoubleClickAction action = DoubleClickAction::Nothing;
  Launch launch = Launch::L1;  // for DoubleClickAction::Launch
};

// The action of an index; Nothing for any index outside 0 to 12.
DoubleClickChoice doubleClickChoice(int index);

}  // namespace langyu::clock
