// The command lines the saver answers, in both the screen-saver form and
// xscreensaver's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/CommandLine.h"

namespace langyu::frostfall {
namespace {

struct CommandCase {
  std::vector<std::string> arguments;
  // A window id as text, or nullopt when none is given; in the table it changes the result only
  // for -root.
  std::optional<std::string> xscreensaverWindow;
  SaverCommand expected;
};

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, Parses) {
  const CommandCase& c = GetParam();
  const SaverCommand got = parseCommandLine(c.arguments, c.xscreensaverWindow);
  // Compared field by field, so a failure tells whether the mode or the window is wrong.
  EXPECT_EQ(got.mode, c.expected.mode);
  EXPECT_EQ(got.window, c.expected.window);
}

const std::optional<std::string> kNone;

// A preview needs a decimal window id that fits 32 bits: 4294967295 is accepted, 4294967296 is
// refused. The settings form is laxer: without an id the window is 0, and 77x is read as 77. For
// -root and -window-id hexadecimal works too; 0x2a00007 and 44040199 are the same number, as are
// 0x1e00003 and 31457283. An unreadable id after -window-id refuses the command line, while for
// -root it only falls back to full screen. No arguments at all, or a bare slash, open the
// settings.
INSTANTIATE_TEST_SUITE_P(
    Table, CommandLine,
    ::testing::Values(
        CommandCase{{"/s"}, kNone, {SaverMode::FullScreen, 0}},
        CommandCase{{"/S"}, kNone, {SaverMode::FullScreen, 0}},
        CommandCase{{"-s"}, kNone, {SaverMode::FullScreen, 0}},
        CommandCase{{"  /save"}, kNone, {SaverMode::FullScreen, 0}},
        CommandCase{{"/p", "4194305"}, kNone, {SaverMode::Preview, 4194305}},
        CommandCase{{"/P:123"}, kNone, {SaverMode::Preview, 123}},
        CommandCase{{"/p"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"/p", "window"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"/p", "0x2a00007"}, kNone, {SaverMode::Refused, 0}},  // decimal only in this form
        CommandCase{{"/p", "4294967296"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"/p", "4294967295"}, kNone, {SaverMode::Preview, 4294967295}},
        CommandCase{{"/c"}, kNone, {SaverMode::Configure, 0}},
        CommandCase{{"/c:5678"}, kNone, {SaverMode::Configure, 5678}},
        CommandCase{{"/C", "5678"}, kNone, {SaverMode::Configure, 5678}},
        CommandCase{{"/c:77x"}, kNone, {SaverMode::Configure, 77}},
        CommandCase{{}, kNone, {SaverMode::Configure, 0}},
        CommandCase{{"/"}, kNone, {SaverMode::Configure, 0}},
        CommandCase{{"/a", "1234"}, kNone, {SaverMode::ChangePassword, 0}},
        CommandCase{{"/x"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"/1"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"-root"}, kNone, {SaverMode::FullScreen, 0}},
        CommandCase{{"-root"}, std::string("0x2a00007"), {SaverMode::IntoWindow, 0x2a00007}},
        CommandCase{{"-root"}, std::string("44040199"), {SaverMode::IntoWindow, 44040199}},
        CommandCase{{"-root"}, std::string("junk"), {SaverMode::FullScreen, 0}},
        CommandCase{{"-window-id", "0x1e00003"}, kNone, {SaverMode::IntoWindow, 0x1e00003}},
        CommandCase{{"-window-id", "31457283", "-fps"}, kNone, {SaverMode::IntoWindow, 31457283}},
        CommandCase{{"-window-id"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"-window-id", "0x"}, kNone, {SaverMode::Refused, 0}},
        CommandCase{{"/s"}, std::string("0x2a00007"), {SaverMode::FullScreen, 0}}));

}  // namespace
}  // namespace langyu::frostfall
