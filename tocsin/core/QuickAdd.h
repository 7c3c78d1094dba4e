#pragma once
// The editor's eight quick-add buttons (FlatSpeedButton1 … FlatSpeedButton8).
//
// A press cuts the time text into an hour, a minute and a seconds text at
// fixed places (8 characters "HH:mm:ss", 7 characters "H:mm:ss"), adds to
// the minute or the hour as whole numbers, and writes the time text and the
// working date back:
// - minutes: minute + k; from 60 on, subtract 60 once and add 1 to the hour;
// - hours: hour + k; the minute text is not read;
// - either: the hour is read, and an hour of 24 or more loses 24 once and the
//   date moves on a day ("24:10:00" + 5 minutes is "0:15:00" the next day);
// - the day button only moves the date on a day and reads neither number.
// A recomputed number is written without leading zeros, a one-digit minute
// then gets a "0" in front; a text that was not recomputed stays as typed, so
// "09:05:00" + 5 minutes is "09:10:00" and + 1 hour is "10:05:00". Seconds are
// never read. The date is carried through months and years by the calendar.
//
// A press fails with "日期设置错误！" and changes nothing when a number it must
// read is no number ("12:5:00" cuts into hour "1" and minute ":5"), and also
// when the time text does not have the shape the cut assumes: 7 or 8
// characters with the colons where the cut expects them. (Cutting such a text
// anyway would write pieces of it back in the wrong places: "12:5:00" + 1 day
// would become "1::5:00".)

#include <QDate>
#include <QString>

#include <optional>

#include "core/AlarmModel.h"

namespace langyu::tocsin {

enum class QuickAddUnit { Minutes, Hours, Days };

struct QuickAddButton {
  const char* caption;
  QuickAddUnit unit;
  int amount;
};

// FlatSpeedButton1 … FlatSpeedButton8, in that order.
inline constexpr QuickAddButton kQuickAddButtons[] = {
    {"+5分钟", QuickAddUnit::Minutes, 5},  {"+10分钟", QuickAddUnit::Minutes, 10},
    {"+15分钟", QuickAddUnit::Minutes, 15}, {"+30分钟", QuickAddUnit::Minutes, 30},
    {"+1小时", QuickAddUnit::Hours, 1},    {"+5小时", QuickAddUnit::Hours, 5},
    {"+10小时", QuickAddUnit::Hours, 10},  {"+1天", QuickAddUnit::Days, 1},
};

struct QuickAddResult {
  std::optional<EditorMessage> error;  // DateError: beep, show it, leave both fields and the working date
  QDate workingDate;                   // the new working date (DateTimePicker1)
  QString dateText;                    // for FlatEdit5
  QString timeText;                    // for FlatEdit6
};

// An hour or minute text as the buttons read it: decimal digits only, no
// sign and no blank, and a value that fits an int; nothing otherwise.
std::optional<int> timeFieldNumber(const QString& text);

class QuickAdd {
 public:
  // `workingDate` is the editor's working date; the date field's own text is
  // not read (a press replaces it).
  static QuickAddResult press(const QuickAddButton& button, const QDate& workingDate, const QString& timeText);
};

}  // namespace langyu::tocsin
