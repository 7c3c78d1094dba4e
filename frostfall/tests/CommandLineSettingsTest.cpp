// Settings on the command line, as the screen-saver daemon's dialog passes
// them: each known option overrides the stored value for the run, brought into
// its range; anything else is left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLineSettings.h"

namespace langyu::frostfall {
namespace {

struct OverrideCase {
  const char* name;
  std::vector<std::string> arguments;
  // A pointer to member lets one test body read whichever setting the row is about.
  int FrostSettings::*field;
  int expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages
// instead of the struct's bytes.
void PrintTo(const OverrideCase& c, std::ostream* out) { *out << c.name; }

class CommandLineSettings : public ::testing::TestWithParam<OverrideCase> {};

TEST_P(CommandLineSettings, OverridesTheStoredValueWithinItsRange) {
  const OverrideCase& c = GetParam();
  FrostSettings stored;
  // The ignored-input rows expect 900 back, which shows that the stored value survived and that no
  // limit such as 2 or 5000 was put in its place.
  stored.flakes = 900;
  stored.crystals = 30;
  FrostSettings settings = stored;
  applyCommandLineSettings(c.arguments, settings);
  EXPECT_EQ(settings.*c.field, c.expected);
  // Every other option keeps its stored value.
  settings.*c.field = stored.*c.field;
  EXPECT_EQ(settings, stored);
}

// Flake numbers out of range go to the nearest limit: 99999 becomes 5000, and -3, taken as a
// number despite its dash, becomes 2. A crystal count of 0 gives 10 instead, and a colour part is
// masked, so 300 gives 44. An unknown option uses up only itself, so the -flocken after -fps still
// counts.
INSTANTIATE_TEST_SUITE_P(
    Options, CommandLineSettings,
    ::testing::Values(
        OverrideCase{"AfterRoot", {"-root", "-flocken", "2000"}, &FrostSettings::flakes, 2000},
        OverrideCase{"AnyCase", {"-window-id", "0x1e00003", "-FlOcKeN", "1500"}, &FrostSettings::flakes, 1500},
        OverrideCase{"AboveTheRange", {"-root", "-flocken", "99999"}, &FrostSettings::flakes, 5000},
        OverrideCase{"BelowTheRange", {"-root", "-flocken", "-3"}, &FrostSettings::flakes, 2},
        OverrideCase{"ZeroMeansTheDefault", {"-root", "-kristalle", "0"}, &FrostSettings::crystals, 10},
        OverrideCase{"NotANumberIsIgnored", {"-root", "-flocken", "many"}, &FrostSettings::flakes, 900},
        OverrideCase{"MissingValueIsIgnored", {"-root", "-flocken"}, &FrostSettings::flakes, 900},
        OverrideCase{"UnknownOptionIsIgnored", {"-root", "-fps", "-flocken", "700"}, &FrostSettings::flakes, 700},
        OverrideCase{"ColourPartKeepsItsLowByte", {"-root", "-r", "300"}, &FrostSettings::red, 300 & 0xFF},
        OverrideCase{"LastOneCounts", {"-root", "-neustart", "5", "-NEUSTART", "200"}, &FrostSettings::restartMinutes,
                     120}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CommandLineSettingsPlain, AScreenSaverFormCommandLineChangesNothing) {
  // The last list is empty, the case of a program started without arguments.
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/s"}, {"/c:1234"}, {"/p", "4242"}, {}}) {
    FrostSettings settings;
    settings.windStrength = 77;
    const FrostSettings before = settings;
    applyCommandLineSettings(arguments, settings);
    EXPECT_EQ(settings, before);
  }
}

}  // namespace
}  // namespace langyu::frostfall
