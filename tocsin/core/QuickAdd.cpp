#include "core/QuickAdd.h"

#include <cstdint>

#include "core/DateTimeText.h"
#include "text/Numbers.h"

namespace langyu::tocsin {
namespace {

constexpr int kLastYear = 9999;  // the date field cannot show a five-digit year

struct TimePieces {
  QString hour;
  QString minute;
  QString seconds;
};

std::optional<TimePieces> cut(const QString& text) {
  if (text.size() == 8 && text[2] == u':' && text[5] == u':') return TimePieces{text.left(2), text.mid(3, 2), text.mid(6)};
  if (text.size() == 7 && text[1] == u':' && text[4] == u':') return TimePieces{text.left(1), text.mid(2, 2), text.mid(5)};
  return std::nullopt;
}

QuickAddResult failed() { return {EditorMessage::DateError, {}, {}, {}}; }

}  // namespace

std::optional<int> timeFieldNumber(const QString& text) {
  const std::optional<std::uint32_t> number = text::digitsNumber(text.toStdString());
  if (!number || *number > std::uint32_t{INT32_MAX}) return std::nullopt;
  return static_cast<int>(*number);
}

QuickAddResult QuickAdd::press(const QuickAddButton& button, const QDate& workingDate, const QString& timeText) {
  auto pieces = cut(timeText);
  if (!pieces || !workingDate.isValid()) return failed();

  // The hour is read by every minute and hour button: an hour of 24 or more
  // becomes the next day once, even when the minute did not carry into it.
  // It is written back only when it changed, so a typed "09" stays.
  int daysOn = 0;
  const auto addHours = [&](int hours) -> bool {
    const auto hour = timeFieldNumber(pieces->hour);
    if (!hour) return false;
    int sum = *hour + hours;
    if (sum >= 24) {
      sum -= 24;
      daysOn += 1;
    }
    if (sum != *hour) pieces->hour = QString::number(sum);
    return true;
  };

  switch (button.unit) {
    case QuickAddUnit::Minutes: {
      const auto minute = timeFieldNumber(pieces->minute);
      if (!minute) return failed();
      int sum = *minute + button.amount;
      int carried = 0;
      if (sum >= 60) {
        sum -= 60;
        carried = 1;
      }
      if (!addHours(carried)) return failed();
      pieces->minute = QString::number(sum);
      break;
    }
    case QuickAddUnit::Hours:
      if (!addHours(button.amount)) return failed();
      break;
    case QuickAddUnit::Days:
      daysOn += button.amount;
      break;
  }
  if (pieces->minute.size() == 1) pieces->minute.prepend(u'0');

  const QDate date = workingDate.addDays(daysOn);
  if (!date.isValid() || date.year() > kLastYear) return failed();
  return {std::nullopt, date, DateTimeText::date(date),
          pieces->hour + u':' + pieces->minute + u':' + pieces->seconds};
}

}  // namespace langyu::tocsin
