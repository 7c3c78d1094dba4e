#pragma once
// The date and time texts of the alarm store and the editor: the short date
// and long time formats of a Simplified Chinese desktop.
//
//   date  "yyyy/M/d"  2026/12/15, 2026/12/5   (month and day without leading zeros)
//   time  "H:mm:ss"   9:05:07, 23:50:00       (hour without a leading zero)
//
// So every time text the program writes has 7 or 8 characters.
//
// Reading is what the editor's save accepts and what the due test compares:
// - a date is a four-digit year, a month and a day of one or two digits each,
//   separated by "/", naming a real calendar day (2026/12/05 and 2026/1/5 read;
//   2026-12-15, 26/12/15 and 2026/2/30 do not);
// - a time has the stored shape: an hour of one or two digits, ":", two-digit
//   minutes, ":", two-digit seconds, 7 or 8 characters, within 0:00:00 to
//   23:59:59 (09:05:07 reads; 12:5:00, 12:30 and 24:00:00 do not).
// Only ASCII digits count; no blanks are skipped.

#include <QDate>
#include <QString>
#include <QTime>

#include <optional>

namespace langyu::tocsin {

class DateTimeText {
 public:
  static QString date(const QDate& date);
  static QString time(const QTime& time);
  // A minute as the user is told of it: "9:05" on `today`, else "2026/12/17 9:05".
  static QString minute(const QDateTime& moment, const QDate& today);

  static std::optional<QDate> readDate(const QString& text);
  static std::optional<QTime> readTime(const QString& text);
};

}  // namespace langyu::tocsin
