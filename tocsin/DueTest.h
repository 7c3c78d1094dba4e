#pragma once
// When a stored slot is due: its date text reads as today's date and its time
// text reads as a time in the present hour and minute. The texts are read the
// way the editor's save reads them (DateTimeText), so every form the save
// accepts fires: 2026/12/05 and 2026/12/5, 09:05:00 and 9:05:00 alike. Seconds
// never matter; a text that does not read never fires.

#include <QDateTime>
#include <QString>

namespace langyu::tocsin {

class DueTest {
 public:
  static bool isToday(const QString& dateText, const QDateTime& now);
  static bool isThisMinute(const QString& timeText, const QDateTime& now);
  static bool isDue(const QString& dateText, const QString& timeText, const QDateTime& now) {
    return isToday(dateText, now) && isThisMinute(timeText, now);
  }
};

}  // namespace langyu::tocsin
