// Trimming and numbers: the rules every settings reader shares.
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string_view>

#include "text/Trim.h"
#include "text/Numbers.h"

namespace langyu::text {
namespace {

// The same characters are kept or dropped depending on the set passed in: line ends survive
// kSpacesAndTabs but not kLineBlanks, and a tab survives a set holding only a space. Text made up
// entirely of blanks trims to empty.
TEST(Trim, EachCallerNamesItsBlanks) {
  struct Case {
    std::string_view text;
    std::string_view blanks;
    std::string_view trimmed;
  };
  const Case cases[] = {
      {" \tkey = value\t ", kSpacesAndTabs, "key = value"},
      {"\r\nline\r\n", kSpacesAndTabs, "\r\nline\r\n"},
      {" line\r\n", kLineBlanks, "line"},
      {"\v7\f", kWhiteSpace, "7"},
      {"\t/path/x \t", " ", "\t/path/x \t"},
      {"   ", kSpacesAndTabs, ""},
      {"", kLineBlanks, ""},
      {" 中文 ", kSpacesAndTabs, "中文"},
  };
  for (const Case& c : cases) EXPECT_EQ(trim(c.text, c.blanks), c.trimmed) << c.text;
  // With no set given, spaces and tabs are trimmed, and each function leaves the other end alone.
  EXPECT_EQ(trimLeft("  a  "), "a  ");
  EXPECT_EQ(trimRight("  a  "), "  a");
}

// An empty pair of braces stands for no value. The limits are tested together with their
// neighbours one step outside, and "99999999999" is long enough to reach the cap in readDigits.
TEST(WholeNumber, TheWholeTextOrNothing) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"0", 0},        {"+1", 1},        {"-1", -1},          {"05000", 5000},          {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN}, {"2147483648", {}}, {"-2147483649", {}}, {"99999999999", {}}, {"", {}}, {"-", {}},
      {"1 ", {}},      {" 1", {}},       {"1abc", {}},        {"1.0", {}},              {"0x1", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(wholeNumber(text), value) << text;
}

// 4294967296 equals the cap itself, so it proves that a capped value is still refused. The last
// case is a digit of another script: its UTF-8 bytes lie outside '0' to '9'.
TEST(DigitsNumber, OnlyDigitsUpToThirtyTwoBits) {
  const std::pair<std::string_view, std::optional<std::uint32_t>> cases[] = {
      {"0", 0u},   {"0042", 42u},     {"4294967295", 4294967295u}, {"4294967296", {}}, {"99999999999", {}},
      {"+1", {}},  {"-1", {}},        {"", {}},                    {" 1", {}},         {"1 ", {}},
      {"1a", {}},  {"١", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(digitsNumber(text), value) << text;
}

// Saturation replaces the refusal seen in wholeNumber. "- 5" gives nothing because blanks are
// skipped only before the sign, and "1e3" gives 1 because the scan stops at the 'e'.
TEST(LeadingNumber, TheNumberATextBeginsWithSaturated) {
  const std::pair<std::string_view, std::optional<int>> cases[] = {
      {"  +700 flakes", 700}, {"\t\n-12x", -12},     {"42", 42},  {"9999999999", INT_MAX}, {"-9999999999", INT_MIN},
      {"viele", {}},          {"", {}},              {"+", {}},   {"- 5", {}},             {"1e3", 1},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(leadingNumber(text), value) << text;
}

// Exact comparison works because the literal and the parsed text round to the same double. "1e" is
// refused since parsing ends before the 'e' and leaves it over; "1e309" and "1e-400" are refused
// as out of range, too large and too small.
TEST(DecimalNumber, TheWholeTextWithFractionAndExponentOrNothing) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"05000", 5000.0},      {"+1", 1.0},      {"-.5", -0.5},     {"5.", 5.0},        {"5000.5", 5000.5},
      {"1.5E+04", 15000.0},   {"5e3", 5000.0},  {"1e308", 1e308},  {"", {}},           {"+", {}},
      {"-", {}},              {".", {}},        {"+-5", {}},       {"--5", {}},        {" 5", {}},
      {"5 ", {}},             {"1,000", {}},    {"0x10", {}},      {"1e", {}},         {"1.5e3.2", {}},
      {"inf", {}},            {"-infinity", {}}, {"nan", {}},      {"５", {}},         {"1e309", {}},
      {"-1e309", {}},         {"1e-400", {}},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(decimalNumber(text), value) << text;
}

}  // namespace
}  // namespace langyu::text
