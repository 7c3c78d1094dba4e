#include <gtest/gtest.h>

#include "core/QuickAdd.h"
#include "core/tests/QtPrinters.h"

namespace langyu::tocsin {
namespace {

const QuickAddButton& button(const char* caption) {
  for (const QuickAddButton& b : kQuickAddButtons) {
    if (QString::fromUtf8(b.caption) == QString::fromUtf8(caption)) return b;
  }
  throw std::invalid_argument(caption);
}

struct Case {
  const char* button;
  QDate workingDate;
  const char* time;
  const char* expectedDate;  // nullptr: the press fails with "日期设置错误！"
  const char* expectedTime;
};

const Case kCases[] = {
    // Minutes carry into the hour, the hour into the date.
    {"+10分钟", QDate(2026, 12, 15), "9:55:30", "2026/12/15", "10:05:30"},
    {"+15分钟", QDate(2026, 12, 31), "23:50:00", "2027/1/1", "0:05:00"},
    {"+5分钟", QDate(2026, 12, 15), "9:59:00", "2026/12/15", "10:04:00"},
    {"+30分钟", QDate(2026, 12, 15), "09:30:00", "2026/12/15", "10:00:00"},
    // A number that is not recomputed keeps the form it was typed in.
    {"+5分钟", QDate(2026, 12, 15), "09:05:00", "2026/12/15", "09:10:00"},
    {"+1小时", QDate(2026, 12, 15), "09:05:00", "2026/12/15", "10:05:00"},
    {"+1小时", QDate(2026, 12, 15), "08:05:00", "2026/12/15", "9:05:00"},
    {"+10小时", QDate(2026, 12, 15), "9:00:00", "2026/12/15", "19:00:00"},
    {"+5小时", QDate(2026, 12, 15), "22:00:00", "2026/12/16", "3:00:00"},
    {"+10小时", QDate(2026, 2, 28), "23:00:00", "2026/3/1", "9:00:00"},
    // The day button reads neither number and carries through months and leap days.
    {"+1天", QDate(2026, 12, 15), "12:00:00", "2026/12/16", "12:00:00"},
    {"+1天", QDate(2028, 2, 28), "12:00:00", "2028/2/29", "12:00:00"},
    {"+1天", QDate(2026, 12, 31), "ab:cd:ef", "2027/1/1", "ab:cd:ef"},
    // Minute buttons read the hour too: an hour of 24 or more moves on a day
    // even without a carry, and an hour that is no number fails.
    {"+5分钟", QDate(2026, 6, 15), "24:10:00", "2026/6/16", "0:15:00"},
    {"+5分钟", QDate(2026, 6, 15), "ab:30:00", nullptr, nullptr},
    {"+5分钟", QDate(2026, 12, 15), "ab:58:00", nullptr, nullptr},
    // Hour buttons never read the minute; seconds are never read.
    {"+1小时", QDate(2026, 12, 15), "9:xx:00", "2026/12/15", "10:xx:00"},
    {"+5分钟", QDate(2026, 12, 15), "9:xx:00", nullptr, nullptr},
    {"+10分钟", QDate(2026, 12, 15), "9:55:3x", "2026/12/15", "10:05:3x"},
    // 12:5:00 cuts into hour "1" and minute ":5": no number.
    {"+5分钟", QDate(2026, 12, 15), "12:5:00", nullptr, nullptr},
    {"+1小时", QDate(2026, 12, 15), "12:5:00", nullptr, nullptr},
    {"+1天", QDate(2026, 12, 15), "12:5:00", nullptr, nullptr},
    // Texts of another length are not cut at all.
    {"+5分钟", QDate(2026, 12, 15), "12:30", nullptr, nullptr},
    {"+1天", QDate(2026, 12, 15), "", nullptr, nullptr},
    {"+1小时", QDate(2026, 12, 15), "123:00:00", nullptr, nullptr},
    // The date field shows no year after 9999.
    {"+15分钟", QDate(9999, 12, 31), "23:50:00", nullptr, nullptr},
};

TEST(QuickAdd, ButtonsAddTheirAmountToTheTextAsTyped) {
  for (const Case& c : kCases) {
    const std::string name = std::string(c.time) + " " + c.button;
    const QuickAddResult result = QuickAdd::press(button(c.button), c.workingDate, QString::fromUtf8(c.time));
    if (!c.expectedDate) {
      EXPECT_EQ(result.error, EditorMessage::DateError) << name;
      continue;
    }
    ASSERT_FALSE(result.error) << name;
    EXPECT_EQ(result.dateText, QString::fromUtf8(c.expectedDate)) << name;
    EXPECT_EQ(result.workingDate.toString(u"yyyy/M/d"), QString::fromUtf8(c.expectedDate)) << name;
    EXPECT_EQ(result.timeText, QString::fromUtf8(c.expectedTime)) << name;
  }
  EXPECT_STREQ(messageText(EditorMessage::DateError), "日期设置错误！");
}

// The hour and minute texts the buttons read: digits only, and no number
// beyond what an int holds (a cut gives them two characters at most today).
TEST(QuickAdd, ATimeFieldIsDigitsOnlyAndRefusesANumberThatOverflows) {
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"09", 9},
      {"0", 0},
      {"23", 23},
      {"2147483647", 2147483647},
      {"2147483648", std::nullopt},
      {"4294967296", std::nullopt},
      {"99999999999999999999", std::nullopt},
      {"", std::nullopt},
      {"+1", std::nullopt},
      {"-1", std::nullopt},
      {" 1", std::nullopt},
      {"1 ", std::nullopt},
      {":5", std::nullopt},
      {"１２", std::nullopt},  // full-width digits
  };
  for (const auto& [text, expected] : cases) {
    EXPECT_EQ(timeFieldNumber(QString::fromUtf8(text)), expected) << text;
  }
}

}  // namespace
}  // namespace langyu::tocsin
