/*
 * Parses a slot's stored texts and compares the values with a given moment.
 */
#include "DueTest.h"

#include "DateTimeText.h"

namespace langyu::tocsin {

bool DueTest::isToday(const QString& dateText, const QDateTime& now) {
  const auto date = DateTimeText::readDate(dateText);
  return date && *date == now.date();
}

// "9:05:00" matches from 9:05:00 through 9:05:59, so repeated checks within that minute all
// succeed.
bool DueTest::isThisMinute(const QString& timeText, const QDateTime& now) {
  const auto time = DateTimeText::readTime(timeText);
  const QTime present = now.time();
  return time && time->hour() == present.hour() && time->minute() == present.minute();
}

}  // namespace langyu::tocsin
