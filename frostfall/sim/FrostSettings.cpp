/*
 * Holds the one table of options and the two operations that walk it: the constructor, which fills
 * in the defaults, and clamp(), which forces the values into range. Each row reaches its setting
 * through a pointer to member, so neither loop names a field. The order of the rows matters too,
 * as the store writes the options in it.
 */
#include "sim/FrostSettings.h"

#include <algorithm>

namespace langyu::frostfall {
namespace {

constexpr bool kColour = true, kReset = true, kZeroIsDefault = true;

const FrostOption kOptions[] = {
    // name            field                           default  low      high  colour   reset  zero        edit
    {"FLOCKEN",       &FrostSettings::flakes,          600,     2,       5000, false,   kReset, false,          1000},
    {"GROESSE",       &FrostSettings::largestFlake,    3,       INT_MIN, 100,  false,   kReset, false,          1001},
    {"WINDSTAERKE",   &FrostSettings::windStrength,    10,      0,       200,  false,   kReset, false,          1003},
    {"R",             &FrostSettings::red,             255,     INT_MIN, INT_MAX, kColour, kReset, false,       0},
    {"G",             &FrostSettings::green,           255,     INT_MIN, INT_MAX, kColour, kReset, false,       0},
    {"B",             &FrostSettings::blue,            255,     INT_MIN, INT_MAX, kColour, kReset, false,       0},
    {"FENSTERBREITE", &FrostSettings::widthPercent,    60,      0,       100,  false,   kReset, false,          1008},
    {"FENSTERHOEHE",  &FrostSettings::heightPercent,   60,      0,       100,  false,   kReset, false,          1009},
    {"WACHSTUM",      &FrostSettings::growth,          10,      1,       100,  false,   false,  kZeroIsDefault, 1011},
    {"KRISTALLE",     &FrostSettings::crystals,        10,      0,       100,  false,   false,  kZeroIsDefault, 1010},
    {"NEUSTART",      &FrostSettings::restartMinutes,  60,      2,       120,  false,   false,  kZeroIsDefault, 1012},
};

}  // namespace

std::span<const FrostOption> frostOptions() { return kOptions; }

FrostSettings::FrostSettings() {
  // The fields have no initialisers of their own, so a new field without a row in the table would
  // start with an indeterminate value.
  for (const FrostOption& option : kOptions) this->*option.field = option.defaultValue;
}

void FrostSettings::clamp() {
  for (const FrostOption& option : kOptions) {
    int& value = this->*option.field;
    // A colour part wraps where the others stop at a bound: a red of 300 becomes 44 and -1 becomes
    // 255, while 6000 flakes become 5000 and 1 becomes 2.
    value = option.colourPart ? value & 0xFF : std::clamp(value, option.low, option.high);
  }
}

}  // namespace langyu::frostfall
