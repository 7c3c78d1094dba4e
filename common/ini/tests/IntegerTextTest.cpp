/*
 * Runs tables of texts through both integer readers; inputs such as "12abc", "" and "0x" show
 * where the lenient and the strict one part.
 */
#include <gtest/gtest.h>

#include "ini/IntegerText.h"

using namespace langyu::ini;

namespace {

// "0xZ" gives 0 because the prefix is consumed before the digits run out, and 4294967295 shows the
// wrap to -1.
TEST(IntegerText, ProfileIntReadsLikeWindows) {
  struct Case {
    const char* text;
    std::int32_t expected;
  } cases[] = {{"42", 42},      {"  -17", -17},  {"+8", 8},           {"12abc", 12},   {"abc", 0},
               {"0x1F", 31},    {"0X1f", 31},     {"0xZ", 0},          {"-0x10", -16},  {"", 0},
               {"4294967295", -1}, {"5789784", 5789784}};
  for (const auto& c : cases) EXPECT_EQ(parseProfileInt(c.text), c.expected) << c.text;
}

// The limits differ by base: 0xFFFFFFFF is taken as a bit pattern, while decimal 2147483648 is one
// too many.
TEST(IntegerText, WholeIntAcceptsOnlyACompleteNumber) {
  struct Case {
    const char* text;
    std::optional<std::int32_t> expected;
  } cases[] = {{"15000", 15000},   {"-3", -3},        {"0x10", 16},         {"0XfF", 255},
               {"0xFFFFFFFF", -1}, {"abc", std::nullopt}, {"12abc", std::nullopt}, {"", std::nullopt},
               {"0x", std::nullopt}, {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN},
               {"0x100000000", std::nullopt}, {" 1", std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(parseWholeInt(c.text), c.expected) << c.text;
}

}  // namespace
