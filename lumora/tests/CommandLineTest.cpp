// Which mode each command line starts.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace langyu::lumora {
namespace {

struct Case {
  std::vector<std::string> arguments;
  // Stands for the text of the XSCREENSAVER_WINDOW variable. An empty optional means the variable
  // is unset, which differs from a text that is no window number.
  std::optional<std::string> xscreensaverWindow;
  LumoraCommand expected;
};

// Matching stops after two characters and ignores case, so "/Saver" starts the show just as "/s"
// does. No argument at all opens the settings, while an empty first argument does nothing.
// "-window-id" also needs its second argument: a missing one, 0, the trailing letters of 12ab and
// 0x100000000, one above the largest 32-bit number, all give Nothing. A variable text that is no
// number leaves "-root" at the plain show.
TEST(LumoraCommandLine, OnlyTheFirstArgumentsFirstTwoCharactersCount) {
  const LumoraCommand settings{LumoraMode::Settings, 0};
  const LumoraCommand show{LumoraMode::Show, 0};
  const LumoraCommand nothing{LumoraMode::Nothing, 0};
  const std::vector<Case> cases = {
      {{}, std::nullopt, settings},
      {{"/s"}, std::nullopt, show},
      {{"/S"}, std::nullopt, show},
      {{"/Saver"}, std::nullopt, show},
      {{"/s", "/c"}, std::nullopt, show},
      {{"/c"}, std::nullopt, settings},
      {{"/C:1234"}, std::nullopt, settings},
      {{"/c", "1234"}, std::nullopt, settings},
      {{"/p", "1234"}, std::nullopt, nothing},
      {{"/p1234"}, std::nullopt, nothing},
      {{"-s"}, std::nullopt, nothing},
      {{"s"}, std::nullopt, nothing},
      {{"/"}, std::nullopt, nothing},
      {{""}, std::nullopt, nothing},
      {{"/x", "/s"}, std::nullopt, nothing},
      // xscreensaver's forms.
      {{"-root"}, std::nullopt, show},
      {{"-root"}, "0x2a00007", {LumoraMode::ShowInWindow, 0x2a00007}},
      {{"-root"}, "44040199", {LumoraMode::ShowInWindow, 44040199}},
      {{"-root"}, "not a window", show},
      {{"-window-id", "0x1c00003"}, std::nullopt, {LumoraMode::ShowInWindow, 0x1c00003}},
      {{"-window-id", "1234"}, "0x99", {LumoraMode::ShowInWindow, 1234}},
      {{"-window-id"}, std::nullopt, nothing},
      {{"-window-id", "0"}, std::nullopt, nothing},
      {{"-window-id", "12ab"}, std::nullopt, nothing},
      {{"-window-id", "0x100000000"}, std::nullopt, nothing},
      // The variable names a window only for -root.
      {{"/s"}, "0x2a00007", show},
  };
  for (const Case& c : cases) {
    std::string shown;
    // The brackets make an empty argument, shown as [], differ in the failure message from an
    // empty command line.
    for (const auto& a : c.arguments) shown += "[" + a + "]";
    EXPECT_EQ(parseCommandLine(c.arguments, c.xscreensaverWindow), c.expected)
        << shown << " with XSCREENSAVER_WINDOW=" << c.xscreensaverWindow.value_or("(unset)");
  }
}

}  // namespace
}  // namespace langyu::lumora
