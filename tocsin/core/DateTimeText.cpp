/*
 * Turns dates and times into the store's texts and back. Reading is strict: digits() takes each
 * field with its allowed length, then the calendar or clock range is checked, so a text of another
 * shape gives nothing rather than a near match.
 */
#include "core/DateTimeText.h"

#include <QStringList>

#include "text/Numbers.h"

namespace langyu::tocsin {
namespace {

// The number the text's ASCII digits spell; nothing for any other character,
// or fewer than `minDigits` or more than `maxDigits` digits.
std::optional<int> digits(QStringView text, qsizetype minDigits, qsizetype maxDigits) {
  if (text.size() < minDigits || text.size() > maxDigits) return std::nullopt;
  const auto value = text::digitsNumber(text.toString().toStdString());
  if (!value) return std::nullopt;
  // The callers allow at most four digits, so the value is 9999 at most and fits an int.
  return static_cast<int>(*value);
}

}  // namespace

QString DateTimeText::date(const QDate& date) {
  return QStringLiteral("%1/%2/%3").arg(date.year(), 4, 10, QChar(u'0')).arg(date.month()).arg(date.day());
}

QString DateTimeText::minute(const QDateTime& moment, const QDate& today) {
  const QString clock = QStringLiteral("%1:%2").arg(moment.time().hour()).arg(moment.time().minute(), 2, 10, QChar(u'0'));
  return moment.date() == today ? clock : date(moment.date()) + u' ' + clock;
}

QString DateTimeText::time(const QTime& time) {
  return QStringLiteral("%1:%2:%3")
      .arg(time.hour())
      .arg(time.minute(), 2, 10, QChar(u'0'))
      .arg(time.second(), 2, 10, QChar(u'0'));
}

std::optional<QDate> DateTimeText::readDate(const QString& text) {
  const QStringList parts = text.split(u'/');
  // split() keeps empty parts, so "2026//5" passes this count and is turned away by digits(),
  // which wants at least one digit for the month.
  if (parts.size() != 3) return std::nullopt;
  const auto year = digits(parts[0], 4, 4);
  const auto month = digits(parts[1], 1, 2);
  const auto day = digits(parts[2], 1, 2);
  if (!year || !month || !day) return std::nullopt;
  const QDate date(*year, *month, *day);
  if (!date.isValid()) return std::nullopt;
  return date;
}

std::optional<QTime> DateTimeText::readTime(const QString& text) {
  // The hour takes what the two fixed-width fields at the end leave.
  const qsizetype hourDigits = text.size() - 6;
  // For "9:05:07" the hour has 7 - 6 = 1 digit, which puts the colons at 1 and 4, the minutes at 2
  // and the seconds at 5. This test also keeps the indexes below inside the text.
  if (hourDigits < 1 || hourDigits > 2) return std::nullopt;
  const QStringView view(text);
  if (view[hourDigits] != u':' || view[hourDigits + 3] != u':') return std::nullopt;
  const auto hour = digits(view.first(hourDigits), 1, 2);
  const auto minute = digits(view.sliced(hourDigits + 1, 2), 2, 2);
  const auto second = digits(view.sliced(hourDigits + 4, 2), 2, 2);
  if (!hour || !minute || !second) return std::nullopt;
  if (*hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
  return QTime(*hour, *minute, *second);
}

}  // namespace langyu::tocsin
