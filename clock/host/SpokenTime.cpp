/*
 * Composes the spoken sentence from a fixed opening, the part of the day, the hour and the
 * minutes. The part of the day comes from the 24-hour value, the hour word from the 12-hour one.
 */
#include "host/SpokenTime.h"

namespace langyu::clock {
namespace {

const QString kDigits = QStringLiteral("零一二三四五六七八九");

QString partOfDay(int hour) {
  if (hour < 5) return QStringLiteral("凌晨");
  if (hour < 9) return QStringLiteral("早上");
  if (hour < 12) return QStringLiteral("上午");
  if (hour < 13) return QStringLiteral("中午");
  if (hour < 18) return QStringLiteral("下午");
  return QStringLiteral("晚上");
}

}  // namespace

// Beyond 99 the tens digit would index past the ten numerals. For 25 the parts are 二, 十 and 五; for
// 15 the leading 一 is dropped, and for 20 the units are.
QString chineseNumber(int n) {
  if (n < 10) return kDigits.at(n);
  const int tens = n / 10;
  const int units = n % 10;
  QString text = tens == 1 ? QString() : QString(kDigits.at(tens));
  text += u'十';
  if (units != 0) text += kDigits.at(units);
  return text;
}

QString spokenTime(const QTime& time) {
  const int hour = time.hour();
  const int minute = time.minute();
  // Hours 0 and 12 both leave 0 and are spoken as 12; 15 becomes 3.
  int clockHour = hour % 12;
  if (clockHour == 0) clockHour = 12;
  // "两点", not "二点".
  const QString hourWords = clockHour == 2 ? QStringLiteral("两") : chineseNumber(clockHour);
  QString minuteWords;
  if (minute == 0) {
    minuteWords = QStringLiteral("整");
  } else if (minute < 10) {
    minuteWords = QStringLiteral("零") + chineseNumber(minute) + u'分';
  } else {
    minuteWords = chineseNumber(minute) + u'分';
  }
  return QStringLiteral("现在时间，") + partOfDay(hour) + hourWords + u'点' + minuteWords;
}

}  // namespace langyu::clock
