/*
 * Checks DateTimeText in both directions, from values to text and back. Fixed tables pin the forms
 * written, accepted and refused, while a sweep writes each value and reads it straight back, so
 * writer and reader cannot drift apart unnoticed. The tables use EXPECT so that one bad row does
 * not hide the rest; the sweep uses ASSERT and stops at its first mismatch.
 */
#include <gtest/gtest.h>

#include "core/DateTimeText.h"
#include "core/tests/QtPrinters.h"

namespace langyu::tocsin {
namespace {

TEST(DateTimeText, WritesTheShortDateAndLongTimeOfASimplifiedChineseDesktop) {
  const struct {
    QDate date;
    const char* text;
  } dates[] = {
      {QDate(2026, 12, 15), "2026/12/15"},
      {QDate(2026, 12, 5), "2026/12/5"},
      {QDate(2027, 1, 1), "2027/1/1"},
  };
  for (const auto& c : dates) EXPECT_EQ(DateTimeText::date(c.date), QString::fromUtf8(c.text));

  const struct {
    QTime time;
    const char* text;
  } times[] = {
      {QTime(9, 5, 7), "9:05:07"},
      {QTime(0, 0, 0), "0:00:00"},
      {QTime(23, 50, 0), "23:50:00"},
      {QTime(10, 59, 59), "10:59:59"},
  };
  for (const auto& c : times) EXPECT_EQ(DateTimeText::time(c.time), QString::fromUtf8(c.text));
}

TEST(DateTimeText, EveryTextItWritesHasTheStoredShapeAndReadsBackToItsValue) {
  // Covers all 86400 seconds of a day and stops short of 24 hours, where addSecs would wrap to
  // midnight.
  for (int second = 0; second < 24 * 3600; ++second) {
    const QTime time = QTime(0, 0).addSecs(second);
    const QString text = DateTimeText::time(time);
    // Only the hour varies in width: 0 to 9 gives 7 characters, as in 9:05:07, and 10 to 23 gives
    // 8.
    ASSERT_TRUE(text.size() == 7 || text.size() == 8) << text.toStdString();
    ASSERT_EQ(DateTimeText::readTime(text), time) << text.toStdString();
  }
  // Runs from 2024/1/1 to 2028/12/31, so the leap days of 2024 and 2028 both make the round trip.
  for (QDate date(2024, 1, 1); date.year() < 2029; date = date.addDays(1)) {
    ASSERT_EQ(DateTimeText::readDate(DateTimeText::date(date)), date) << date.toString().toStdString();
  }
}

TEST(DateTimeText, ReadsTheFormsAUserTypes) {
  // Month and day take one or two digits, the year four. 2026/2/29 has the right shape but is
  // refused because 2026 is no leap year.
  const struct {
    const char* text;
    std::optional<QDate> date;
  } dates[] = {
      {"2026/12/5", QDate(2026, 12, 5)},
      {"2026/12/05", QDate(2026, 12, 5)},
      {"2026/01/5", QDate(2026, 1, 5)},
      {"2028/2/29", QDate(2028, 2, 29)},
      {"2026/2/29", std::nullopt},
      {"2026/13/1", std::nullopt},
      {"2026/0/1", std::nullopt},
      {"2026/12/005", std::nullopt},
      {"26/12/15", std::nullopt},
      {"2026-12-15", std::nullopt},
      {"2026/12/15/", std::nullopt},
      {" 2026/12/15", std::nullopt},
      {"2026/１2/15", std::nullopt},  // a full-width digit
      {"", std::nullopt},
  };
  for (const auto& c : dates) EXPECT_EQ(DateTimeText::readDate(QString::fromUtf8(c.text)), c.date) << c.text;

  const struct {
    const char* text;
    std::optional<QTime> time;
  } times[] = {
      {"9:05:07", QTime(9, 5, 7)},
      {"09:05:07", QTime(9, 5, 7)},
      {"00:00:00", QTime(0, 0, 0)},
      {"23:59:59", QTime(23, 59, 59)},
      {"12:5:00", std::nullopt},  // 7 characters, but the minute has one digit
      {"12:30", std::nullopt},
      {"12:30:5", std::nullopt},
      {"123:05:00", std::nullopt},
      {"24:00:00", std::nullopt},
      {"9:60:00", std::nullopt},
      {"9:05:60", std::nullopt},
      {" 9:05:07", std::nullopt},
      {"9.05.07", std::nullopt},
      {"9:05:07 ", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : times) EXPECT_EQ(DateTimeText::readTime(QString::fromUtf8(c.text)), c.time) << c.text;
}

}  // namespace
}  // namespace langyu::tocsin
