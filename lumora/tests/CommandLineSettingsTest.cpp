// The show options of the command line, as the screen-saver daemon passes
// them: what each stands in for in scr.ini.
#include <gtest/gtest.h>

#include "CommandLineSettings.h"

namespace langyu::lumora {
namespace {

struct Value {
  const char* section;
  const char* key;
  const char* text;
};

struct Case {
  std::vector<std::string> arguments;
  std::vector<Value> expected;
};

IniOverrides overridesOf(const std::vector<Value>& values) {
  IniOverrides overrides;
  for (const Value& value : values) overrides.set(value.section, value.key, QString::fromUtf8(value.text));
  return overrides;
}

TEST(LumoraCommandLineSettings, EachOptionStandsInForItsStoredValue) {
  const std::vector<Case> cases = {
      {{"-root"}, {}},
      {{"/s"}, {}},
      {{"-root", "-interval", "20"}, {{"sys", "3", "20000"}}},
      {{"-root", "-interval", "0"}, {{"sys", "3", "1000"}}},           // at least a second
      {{"-root", "-interval", "999999"}, {{"sys", "3", "86400000"}}},  // at most a day
      {{"-root", "-interval", "-5"}, {{"sys", "3", "1000"}}},
      {{"-root", "-speed", "40"}, {{"sys", "6", "40"}}},
      {{"-root", "-speed", "250"}, {{"sys", "6", "250"}}},  // kept to its range by the show, as stored
      {{"-root", "-fit", "2"}, {{"sys", "4", "2"}}},
      {{"-root", "-fit", "3"}, {}},
      {{"-root", "-pictures", "random", "-styles", "in-order"}, {{"sys", "1", "0"}, {"sys", "2", "1"}}},
      {{"-root", "-pictures", "in-order", "-styles", "random"}, {{"sys", "1", "1"}, {"sys", "2", "0"}}},
      {{"-root", "-direction", "reverse", "-previous", "clear"}, {{"sys", "5", "1"}, {"sys", "7", "1"}}},
      {{"-root", "-direction", "forward", "-previous", "keep"}, {{"sys", "5", "0"}, {"sys", "7", "0"}}},
      {{"-root", "-music", "on"}, {{"song", "play", "yes"}}},
      {{"-root", "-music", "off"}, {{"song", "play", "no"}}},
      {{"-root", "-dir", "/srv/图片/假期"}, {{"sys", "dir", "/srv/图片/假期"}}},
      {{"-root", "-dir", "~/Pictures"}, {{"sys", "dir", "/home/yu/Pictures"}}},
      {{"-root", "-dir", "~"}, {{"sys", "dir", "/home/yu"}}},
      {{"-root", "-dir", "~other/Pictures"}, {{"sys", "dir", "~other/Pictures"}}},
      {{"-root", "-dir", ""}, {{"sys", "dir", ""}}},  // the default folder, as stored empty
      // Any case; the last one counts.
      {{"-root", "-INTERVAL", "5", "-Direction", "REVERSE"}, {{"sys", "3", "5000"}, {"sys", "5", "1"}}},
      {{"-root", "-interval", "5", "-interval", "9"}, {{"sys", "3", "9000"}}},
      {{"-root", "-direction", "reverse", "-direction", "forward"}, {{"sys", "5", "0"}}},
      // A missing or wrong value is ignored, and what follows is read as an option.
      {{"-root", "-interval"}, {}},
      {{"-root", "-interval", "abc"}, {}},
      {{"-root", "-interval", "12s"}, {}},
      {{"-root", "-speed", "-interval", "7"}, {{"sys", "3", "7000"}}},
      {{"-root", "-music", "yes"}, {}},
      {{"-root", "-pictures", "-styles", "random"}, {{"sys", "2", "0"}}},
      {{"-root", "-dir"}, {}},
      {{"-root", "-dir", "-speed", "40"}, {{"sys", "6", "40"}}},  // an empty folder left out
      // Unknown options and look-alikes change nothing.
      {{"-root", "-verbose", "--speed", "5", "speed", "5", "-", "-fit3", "-reverse"}, {}},
      {{"-window-id", "0x1c00003", "-speed", "12"}, {{"sys", "6", "12"}}},
  };
  for (const Case& c : cases) {
    std::string line;
    for (const std::string& argument : c.arguments) line += " '" + argument + "'";
    EXPECT_EQ(commandLineSettings(c.arguments, "/home/yu"), overridesOf(c.expected)) << line;
  }
}

}  // namespace
}  // namespace langyu::lumora
