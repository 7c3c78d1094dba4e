#pragma once
// What went wrong when a picture could not be loaded: the kind a loader's
// Failure carries (see outcome/Outcome.h), beside its reason text. Loaders
// return Outcome<T>; they never throw and never end the program on bad input.

#include "outcome/Outcome.h"

namespace langyu::imaging {

enum class LoadFailure {
  NotFound,     // no such file, or not a regular readable file
  Unsupported,  // empty, or not a picture format we read
  Corrupt,      // a known format whose data is damaged or cut short
  TooLarge,     // beyond the size or memory limits or the program's picture budget; refused before allocating
  Abandoned,    // the caller gave the decode up (DecodeOptions::abandoned)
};

}  // namespace langyu::imaging
