#pragma once
// When a stored slot is due: its date text reads as today's date and its time
// text reads as a time in the present hour and minute. The texts are read the
// way the editor's save accepts them (DateTimeText), so every form the save
// accepts fires: 2026/12/05 and 2026/12/5, 09:05:00 and 9:05:00 alike. Seconds
// never matter; a text that does not read is never due.
//
// A slot is late when its minute ended more than a check interval ago: the
// machine slept or was off, or the program was not running, through it.

#include <QDateTime>
#include <QString>

#include <optional>

namespace langyu::tocsin {

enum class Timing {
  NotDue,  // still to come, just past (within the grace), or texts that do not read
  OnTime,  // the present minute
  Late,    // the minute ended more than the grace ago
};

class DueTest {
 public:
  static bool isToday(const QString& dateText, const QDateTime& now);
  static bool isThisMinute(const QString& timeText, const QDateTime& now);
  static bool isDue(const QString& dateText, const QString& timeText, const QDateTime& now) {
    return isToday(dateText, now) && isThisMinute(timeText, now);
  }

  // The start of the minute the texts name; nothing when either does not read.
  static std::optional<QDateTime> dueMinute(const QString& dateText, const QString& timeText);

  static Timing timing(const QString& dateText, const QString& timeText, const QDateTime& now, qint64 graceMs);
};

}  // namespace langyu::tocsin
