#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/DueTest.h"
#include "core/tests/QtPrinters.h"

namespace langyu::tocsin {
namespace {

// A stored slot's texts, as typed, and the one minute they are due in.
struct Case {
  const char* date;
  const char* time;
  std::optional<QDateTime> firesIn;  // the minute's start; nothing: never due
};

QDateTime at(int year, int month, int day, int hour, int minute) {
  return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::LocalTime);
}

const Case kCases[] = {
    // The platform's own forms.
    {"2026/12/15", "9:05:07", at(2026, 12, 15, 9, 5)},
    {"2026/12/5", "23:59:00", at(2026, 12, 5, 23, 59)},
    {"2026/1/5", "0:00:59", at(2026, 1, 5, 0, 0)},
    // Leading zeros the short formats do not write: the quick-add buttons keep
    // a typed "09", and a user may type "05" for the day or "01" for the month.
    {"2026/12/15", "09:05:00", at(2026, 12, 15, 9, 5)},
    {"2026/12/05", "9:05:07", at(2026, 12, 5, 9, 5)},
    {"2026/01/05", "00:00:00", at(2026, 1, 5, 0, 0)},
    {"2026/01/5", "12:30:45", at(2026, 1, 5, 12, 30)},
    // Texts that do not read as a date or a time are never due.
    {"2026/12/15", "12:5:00", std::nullopt},  // a one-digit minute
    {"2026/12/15", "12:30", std::nullopt},
    {"2026/12/15", "24:00:00", std::nullopt},
    {"2026/12/15", " 9:05:00", std::nullopt},
    {"2026-12-15", "9:05:00", std::nullopt},
    {"26/12/15", "9:05:00", std::nullopt},
    {"2026/2/29", "9:05:00", std::nullopt},
    {"", "", std::nullopt},
};

// Every minute of the days around the one a case names, each at its first
// and its last second.
std::vector<QDateTime> momentsAround(const QDate& day) {
  std::vector<QDateTime> moments;
  for (QDate d = day.addDays(-1); d <= day.addDays(1); d = d.addDays(1)) {
    for (int minute = 0; minute < 24 * 60; ++minute) {
      for (int second : {0, 59}) moments.emplace_back(d, QTime(minute / 60, minute % 60, second), Qt::LocalTime);
    }
  }
  return moments;
}

TEST(DueTest, ASlotIsDueInTheMinuteItsTextsReadAsAndInNoOther) {
  for (const Case& c : kCases) {
    const QString date = QString::fromUtf8(c.date);
    const QString time = QString::fromUtf8(c.time);
    const QDate around = c.firesIn ? c.firesIn->date() : QDate(2026, 12, 15);
    int dueMoments = 0;
    for (const QDateTime& now : momentsAround(around)) {
      const bool due = DueTest::isDue(date, time, now);
      const bool expected = c.firesIn && now.date() == c.firesIn->date() &&
                            now.time().hour() == c.firesIn->time().hour() &&
                            now.time().minute() == c.firesIn->time().minute();
      if (due != expected) {
        ADD_FAILURE() << c.date << " " << c.time << " at " << now.toString(Qt::ISODate).toStdString();
        break;
      }
      dueMoments += due;
    }
    EXPECT_EQ(dueMoments, c.firesIn ? 2 : 0) << c.date << " " << c.time;
  }
}

}  // namespace
}  // namespace langyu::tocsin
