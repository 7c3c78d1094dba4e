#pragma once
// Settings given on the command line, as the common X screen-saver daemon
// passes the options of its settings dialog: "-<option> <whole number>" for
// any option of frostOptions(), its registry name in any case ("-flocken 2000",
// "-KRISTALLE 40"). They override the stored settings for this run only and
// are never stored; each value is brought into its option's range as a stored
// one is (and a 0 means the default where a stored 0 does). Anything else on the command line is left to the command-line parser.

#include <string>
#include <vector>

#include "sim/FrostSettings.h"

namespace langyu::frostfall {

// `arguments` without the program name.
void applyCommandLineSettings(const std::vector<std::string>& arguments, FrostSettings& settings);

}  // namespace langyu::frostfall
