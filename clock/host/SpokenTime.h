#pragma once
// The words of the talking clock: the time of day in Mandarin, on the
// twelve-hour clock with the part of the day, e.g. "现在时间，下午三点零五分".

#include <QString>
#include <QTime>

namespace langyu::clock {

QString spokenTime(const QTime& time);

// 0 to 99 in Chinese numerals as spoken: 十, 十五, 二十, 二十五.
QString chineseNumber(int n);

}  // namespace langyu::clock
