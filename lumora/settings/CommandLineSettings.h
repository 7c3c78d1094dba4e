#pragma once
// Show options given on the command line, as the common X screen-saver daemon
// passes the choices of its settings dialog. They stand in for scr.ini's
// values for this run only and are never stored; an option the command line
// does not give keeps the stored value. Names and words compare in any case;
// of two that set the same value, the last counts. Anything else on the
// command line is left to the command-line parser.
//
//   -interval <seconds>                  time per picture (1 to 86400; stored in ms)
//   -speed <percent>                     transition speed (kept to 1 to 100 as a stored one)
//   -fit 0|1|2                           own size, scaled to fit, stretched
//   -pictures in-order|random            picture order
//   -styles in-order|random              order of the transition styles
//   -direction forward|reverse           the transition's direction
//   -previous clear|keep                 clear the previous picture before a transition
//   -music on|off                        the stored music list plays or not
//   -dir <folder>                        the picture folder ("~/" is the home folder)
//
// An option whose value is missing or not one it takes is ignored, and that
// value is then read as the next option.

#include <array>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "IniSettings.h"
#include "ScrIni.h"

namespace langyu::lumora {

// The options, each with the scr.ini key it stands in for.
struct OptionWord {
  std::string_view word;    // on the command line
  std::string_view stored;  // in scr.ini
};

// Options taking one of a few words.
struct ChoiceOption {
  std::string_view name;
  scrini::Key key;
  std::array<OptionWord, 3> words;  // unused ones are empty
};

inline constexpr ChoiceOption kChoiceOptions[] = {
    {"fit", scrini::kFit.key, {{{"0", "0"}, {"1", "1"}, {"2", "2"}}}},
    {"pictures", scrini::kPictureOrder.key, {{{"in-order", "1"}, {"random", "0"}, {}}}},
    {"styles", scrini::kStyleOrder.key, {{{"in-order", "1"}, {"random", "0"}, {}}}},
    {"direction", scrini::kReverse.key, {{{"forward", "0"}, {"reverse", "1"}, {}}}},
    {"previous", scrini::kClearBefore.key, {{{"clear", "1"}, {"keep", "0"}, {}}}},
    {"music", scrini::kPlay.key, {{{"on", scrini::kPlayOn}, {"off", scrini::kPlayOff}, {}}}},
};

// Options taking a whole number, brought into [low, high] and stored × factor.
struct NumberOption {
  std::string_view name;
  const scrini::Number& entry;
  int low;
  int high;
  int factor;
};

inline constexpr NumberOption kNumberOptions[] = {
    {"interval", scrini::kInterval, 1, 86400, 1000},
    {"speed", scrini::kSpeed, INT_MIN, INT_MAX, 1},  // the show keeps it to its range, as a stored one
};

// The option taking a folder.
inline constexpr std::string_view kFolderOption = "dir";  // for scrini::kPictureFolder

// `arguments` without the program name; `home` for a folder beginning "~/".
IniOverrides commandLineSettings(const std::vector<std::string>& arguments, const QString& home);

}  // namespace langyu::lumora
