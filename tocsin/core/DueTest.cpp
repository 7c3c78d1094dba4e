#include "core/DueTest.h"

#include "core/DateTimeText.h"

namespace langyu::tocsin {

bool DueTest::isToday(const QString& dateText, const QDateTime& now) {
  const auto date = DateTimeText::readDate(dateText);
  return date && *date == now.date();
}

bool DueTest::isThisMinute(const QString& timeText, const QDateTime& now) {
  const auto time = DateTimeText::readTime(timeText);
  const QTime present = now.time();
  return time && time->hour() == present.hour() && time->minute() == present.minute();
}

std::optional<QDateTime> DueTest::dueMinute(const QString& dateText, const QString& timeText) {
  const auto date = DateTimeText::readDate(dateText);
  const auto time = DateTimeText::readTime(timeText);
  if (!date || !time) return std::nullopt;
  return QDateTime(*date, QTime(time->hour(), time->minute()), Qt::LocalTime);
}

Timing DueTest::timing(const QString& dateText, const QString& timeText, const QDateTime& now, qint64 graceMs) {
  const auto minute = dueMinute(dateText, timeText);
  if (!minute) return Timing::NotDue;
  const QTime present = now.time();
  if (minute->date() == now.date() && minute->time() == QTime(present.hour(), present.minute())) return Timing::OnTime;
  const qint64 minuteEnd = minute->toMSecsSinceEpoch() + 60 * 1000;
  return now.toMSecsSinceEpoch() > minuteEnd + graceMs ? Timing::Late : Timing::NotDue;
}

}  // namespace langyu::tocsin
