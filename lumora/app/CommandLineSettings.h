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

#include <string>
#include <vector>

#include "IniSettings.h"

namespace langyu::lumora {

// `arguments` without the program name; `home` for a folder beginning "~/".
IniOverrides commandLineSettings(const std::vector<std::string>& arguments, const QString& home);

}  // namespace langyu::lumora
