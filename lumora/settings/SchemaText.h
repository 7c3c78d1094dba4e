#pragma once
// scr.ini's keys and the command-line options that stand in for them, as
// text for checks outside the program (the package's screen-saver
// description is checked against it). One line each, fields separated by
// single spaces, a value after "=" possibly empty:
//
//   key <section> <name> show=<v> [dialog=<v>] [reset=<v>] [low=<n>] [high=<n>]
//   option <name> choice <section> <key> <word>=<stored> ...
//   option <name> number <section> <key> low=<n> high=<n> default=<n>
//   option <name> folder <section> <key>
//
// A switch's values read 1 or 0. The music list's keys are one line, with
// the name song<n>. A number option's low and high are the values on the
// command line that take effect (the option's own limits within the key's
// range), and its default is the show's default of the key, in the option's
// unit.

#include <string>

namespace langyu::lumora {

std::string scrIniSchemaText();

}  // namespace langyu::lumora
